#pragma once

#include "platform/ReferrerService.h"

namespace pumvale::GoogleInstallReferrer {

using GoogleInstallReferrerDelegate = std::function<void(const platform::ReferrerService::Referrer&)>;

/// Hears the store's answer, and passes on exactly the three campaign values, each empty if the store has none.
struct AndoridInstallReferrerInterface {
    GoogleInstallReferrerDelegate installReferrerCallback;

    void OnInstallReferrerEventsFinished(platform::ReferrerService::Referrer data) const;
};

/// Asks the store through which campaign the game was installed.
struct GoogleIntallReferrer {
    /// The answer comes on another thread, or never if the store cannot be asked.
    static void GetGoogleInstallReferrerInfo(GoogleInstallReferrerDelegate callback);
};

} // namespace pumvale::GoogleInstallReferrer
