/*
 * Asks the store for its referrer data and hands three campaign values to a callback. The listener
 * that filters the answer travels inside the fetch's own callback, and an exception from starting
 * the fetch ends the request without an answer.
 */
#include "services/sdk/inner/GoogleIntallReferrer.h"

#include "platform/Services.h"

namespace pumvale::GoogleInstallReferrer {

void AndoridInstallReferrerInterface::OnInstallReferrerEventsFinished(platform::ReferrerService::Referrer data) const {
    if (!installReferrerCallback) return;
    platform::ReferrerService::Referrer values;
    // Indexing adds a missing key with an empty text, which is why the data is taken by value.
    // Other keys are left behind.
    for (const char* key : {"utm_source", "utm_campaign", "utm_content"}) values[key] = data[key];
    installReferrerCallback(values);
}

void GoogleIntallReferrer::GetGoogleInstallReferrerInfo(GoogleInstallReferrerDelegate callback) {
    const AndoridInstallReferrerInterface listener{std::move(callback)};
    try {
        platform::services().referrer->Fetch([listener](const auto& data) { listener.OnInstallReferrerEventsFinished(data); });
    } catch (const std::exception&) {
        // A device without a store is nothing out of the ordinary.
    }
}

} // namespace pumvale::GoogleInstallReferrer
