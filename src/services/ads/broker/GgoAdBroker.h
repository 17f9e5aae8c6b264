#pragma once

#include "platform/AdvertService.h"
#include "services/ads/layer/AdCfg.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace pumvale {

class ADUnitBase;

/// The layer's bridge to the advert network: it starts the network and makes its units.
class GgoAdBroker {
public:
    static inline std::atomic<bool> hasInitialize = false;
    /// Takes the place of the build's first test device. Empty means that there are no test devices at all.
    static inline std::optional<std::string> DEV_TEST_DEVICE;

    static void InitMob(const AdCfg& cfg);
    static platform::AdvertRequest CreateAdRequest() { return {}; }
    /// Null for a format that it cannot load.
    static std::unique_ptr<ADUnitBase> GenUnit(const AdUnitRawData& info);

private:
    /// Runs on the network's thread.
    static void HandleInitCompleteAction();
};

} // namespace pumvale
