/*
 * Hands the defaults to the remote configuration service, fetches newer values and activates them
 * once they arrive. The analytics adapter starts this, and lookups give nothing until that adapter
 * is available. The result is handled on the main thread, where success is announced by an event
 * and failures are at most logged.
 */
#include "services/sdk/inner/FirebaseRemoteConfigWrapper.h"

#include "engine/base/Log.h"
#include "platform/Services.h"
#include "services/sdk/inner/FirebaseSDK.h"
#include "services/sdk/inner/InnerSdk.h"

namespace pumvale::ThirdInnerSdk {

namespace {
constexpr std::chrono::minutes CACHE_EXPIRATION{15};
}

void FirebaseRemoteConfigWrapper::Init() {
    platform::RemoteConfigService& service = *platform::services().remoteConfig;
    service.SetDefaults(_defaultCfg);
    // The result is copied into the queued action, which runs after the service's callback may
    // have returned.
    service.Fetch(CACHE_EXPIRATION, [](const auto& result) { Queue([result] { FetchCfgComplete(result); }); });
}

void FirebaseRemoteConfigWrapper::FetchCfgComplete(const platform::RemoteConfigService::FetchResult& result) {
    using engine::Log;
    using enum platform::RemoteConfigService::FetchStatus;
    switch (result.status) {
    case Success:
        Log::Info("firebase remoteconfig Remote data loaded and ready");
        // Activated before the event, so that listeners who look a value up find the fetched ones.
        platform::services().remoteConfig->Activate();
        Raise(TET_REMOTE_CONFIG_SUCCESS);
        break;
    // In this and the cases below nothing is activated and no event is raised.
    case Pending: Log::Warning("firebase remoteconfig Latest Fetch call still pending."); break;
    case Throttled: Log::Warning("firebase remoteconfig Fetch throttled until {}", result.throttledUntil); break;
    case Error: Log::Warning("firebase remoteconfig Fetch failed for unknown reason"); break;
    case OtherFailure: break;
    }
}

std::optional<std::string> FirebaseRemoteConfigWrapper::Find(const std::string& key) const {
    if (!FirebaseSDK::inst().IsFirebaseAvailable()) return std::nullopt;
    return platform::services().remoteConfig->Find(key);
}

} // namespace pumvale::ThirdInnerSdk
