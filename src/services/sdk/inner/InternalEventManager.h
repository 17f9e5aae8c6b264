#pragma once

#include "engine/base/Json.h"
#include "foundation/base/SingletonBase.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace pumvale {
struct AdEvent;
}

namespace pumvale::ThirdInnerSdk {

/// An app event to send when the revenue total passes a mark, if that is soon enough after the install.
struct AdPaidSendEventParam {
    float checkPaid = 0;
    /// 0 for no limit.
    std::uint32_t limitSec = 0;
    std::string eventName;
};

/// The services layer's own events: what the adverts did and earned, and where the install came from.
class InternalEventManager final : public SingletonBase<InternalEventManager> {
public:
    /// Only the first call acts.
    void Init();

    void CollectAdData(const AdEvent& event);
    double GetTotalAccumulatePaid() const { return _totalAccumulatePaid; }
    void AddAdPaidSentEventParam(float checkPaid, std::uint32_t limitSec, const std::string& eventName);
    void SetAdsLTVThresholdVal(const std::string& val) { _adsLTVThreshold = val; }
    static std::string GetLTVThresholdEventName(int index);

private:
    friend SingletonBase;
    InternalEventManager() = default;

    void CheckSendAdAccumulatePaid(double paid);
    void SaveTotalAccumulatePaid(double paid);
    void CheckSendAdPaidEvent(double prevPaid, double curPaid) const;

    static void OnFbDeepLinkFirstGetEvent(const engine::Json& obj);
    static void OnGetAppSetIdEvent(const engine::Json& obj);
    static void OnQuonCrossUrlEvent(const engine::Json& obj);

    bool _isInitComplete = false;
    /// Revenue that has not been reported yet.
    double _prevAccumulatePaid = 0;
    double _totalAccumulatePaid = 0;
    std::string _adsLTVThreshold;
    std::set<std::string> _ignoreEvents;
    std::vector<AdPaidSendEventParam> _lstSendEventParam;
};

} // namespace pumvale::ThirdInnerSdk
