/*
 * Holds analytics events back until the attribution service has started, then replays them through
 * the same send method that new events use.
 */
#include "services/sdk/inner/SingularManager.h"

#include "engine/scene/Component.h"
#include "platform/AttributionService.h"
#include "platform/Services.h"
#include "services/sdk/inner/InnerSdk.h"

namespace pumvale::ThirdInnerSdk {

using engine::Json;

namespace {
constexpr std::chrono::seconds SESSION_TIMEOUT{3600};
constexpr char AD_REVENUE_CACHEH_NAME[] = "ad_revenue_cache_name";
constexpr char REVENUE_CACHEH_KEY2[] = "AMOUNT";

/// The attribution service's presence in the scene.
class AttributionHost final : public engine::Component {
public:
    void Start(const std::string& key, const std::string& secret) { platform::services().attribution->Start(key, secret, SESSION_TIMEOUT); }
};
} // namespace

void SingularManager::SetSingularConfig(const std::string& apiKey, const std::string& apiSecret) {
    _apiKey = apiKey;
    _apiSecret = apiSecret;
}

void SingularManager::Init(engine::SceneObject& rootObj) {
    // Returning here leaves the flag unset, so a later call can still start the service once both
    // texts are set.
    if (_hasInitComplete || _apiKey.empty() || _apiSecret.empty()) return;
    // Must be set before the replay: SendAnalyticsEvent would otherwise put each replayed event
    // back into the cache.
    _hasInitComplete = true;
    rootObj.AddComponent<AttributionHost>().Start(_apiKey, _apiSecret);
    CheckSendCacheEvent();
}

void SingularManager::SendAnalyticsEvent(const std::string& eventName, const Json& dicParam) {
    if (!_hasInitComplete) {
        _eventCache.AppendCache(eventName, dicParam);
        return;
    }
    Json::Members params = MembersOf(dicParam);
    // Null parameters go out as empty text; the change is made in the local params.
    for (auto& [name, value] : params)
        if (value.IsNull()) value = "";
    platform::services().attribution->LogEvent(eventName, params);
}

void SingularManager::CacheAdRevenueEvent(double amount) {
    // The reserved name marks the entry as revenue, and the replay reads the amount back under the
    // same key, so writer and reader must change together.
    _eventCache.AppendCache(AD_REVENUE_CACHEH_NAME, Json::Members{{REVENUE_CACHEH_KEY2, amount}});
}

void SingularManager::CheckSendCacheEvent() {
    _eventCache.QueueReplay([this](const auto& event) { OnProcessTickerSendCache(event); });
}

void SingularManager::OnProcessTickerSendCache(const InternalAnalysticsEvtPair& event) {
    if (event.nameEvt == AD_REVENUE_CACHEH_NAME)
        SendAdRevenueEvent(event.nameEvt, event.dictParams[REVENUE_CACHEH_KEY2].AsNumber());
    else
        SendAnalyticsEvent(event.nameEvt, event.dictParams);
}

} // namespace pumvale::ThirdInnerSdk
