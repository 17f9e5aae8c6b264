#pragma once

#include "engine/base/Object.h"
#include "foundation/base/SingletonBase.h"

#include <string>
#include <vector>

namespace pumvale {

/// The queue of loads, heaviest unit first. It runs a few at a time, and allows more while those hang.
class AdReqCenter final : public SingletonBase<AdReqCenter>, public engine::Object {
public:
    void LoadAd(const std::string& unitCode);
    void CancelAdInPending(const std::string& unitCode) { std::erase(_lstPendingUnitCode, unitCode); }
    void RemovePendingBanner();
    void ConcurrentShrinkCheck();
    /// The queue moves only on requests and answers.
    void OnTicker() {}

private:
    friend SingletonBase;
    AdReqCenter() = default;

    static constexpr int STD_MAX_CNT = 5;

    void Process();
    void OnUnitFeedback();

    /// A load starts while no more than this many run, so one more than this can run at once.
    int _maxCnt = STD_MAX_CNT;
    std::vector<std::string> _lstPendingUnitCode;
    int _curLoadingCnt = 0;
    double _lastReqTimeMark = 0;
};

} // namespace pumvale
