#pragma once

#include "foundation/base/SingletonBase.h"
#include "services/sdk/inner/InternalAnalysticsCacher.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace pumvale::ThirdInnerSdk {

/// The adapter of the attribution service. Its events wait in a cache until it starts, which in many runs is never.
class SingularManager final : public SingletonBase<SingularManager> {
public:
    void SetSingularConfig(const std::string& apiKey, const std::string& apiSecret);
    /// Acts once, and only with both a key and a secret.
    void Init(engine::SceneObject& rootObj);
    void OnActive() {}

    void SendAnalyticsEvent(const std::string& eventName, const engine::Json& dicParam);
    void SendAdRevenueEvent(const std::string& /*eventName*/, double /*amount*/) {}
    void CacheAdRevenueEvent(double amount);
    std::string GetAdType() const { return "AdMob"; }
    void SetSkanNetwork(engine::SceneObject& /*sdk*/) {}

private:
    friend SingletonBase;
    SingularManager() = default;

    void CheckSendCacheEvent();
    void OnProcessTickerSendCache(const InternalAnalysticsEvtPair& event);

    bool _hasInitComplete = false;
    std::string _apiKey, _apiSecret;
    InternalAnalysticsCacher _eventCache;
};

} // namespace pumvale::ThirdInnerSdk
