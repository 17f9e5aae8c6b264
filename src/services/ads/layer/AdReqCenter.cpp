/*
 * Queues unit codes and starts their loads in the order of `ADCenter::SortReq`. A request or an
 * answer starts at most one load directly, and each answer frees a place.
 */
#include "services/ads/layer/AdReqCenter.h"

#include "services/ads/layer/ADCenter.h"
#include "services/ads/layer/ADUnitBase.h"
#include "services/ads/layer/ADUtil.h"

namespace pumvale {

void AdReqCenter::LoadAd(const std::string& unitCode) {
    if (std::ranges::find(_lstPendingUnitCode, unitCode) != _lstPendingUnitCode.end()) return;
    _lstPendingUnitCode.push_back(unitCode);
    // Stable, so requests that rank equal keep their order of arrival.
    std::ranges::stable_sort(_lstPendingUnitCode, &ADCenter::SortReq);
    Process();
}

void AdReqCenter::Process() {
    if (_lstPendingUnitCode.empty()) return;
    // With 6 running and a limit of 5 nothing starts, until the newest load is overdue and the
    // limit becomes 6.
    if (_curLoadingCnt >= _maxCnt && ADUtil::IsUnitLoadOvertime(_lastReqTimeMark)) ++_maxCnt;
    if (_maxCnt < _curLoadingCnt) return;

    ADUnitBase& unit = *ADUnitBase::FetchUnit(_lstPendingUnitCode.front());
    _lstPendingUnitCode.erase(_lstPendingUnitCode.begin());
    unit.calleeLoadFeedback = {this, &AdReqCenter::OnUnitFeedback};
    ++_curLoadingCnt;
    _lastReqTimeMark = ADUtil::realtimeSinceStartup;
    // Comes last: an answer given inside this call re-enters `Process`, which needs the queue and
    // the count up to date.
    unit.LoadAd();
}

void AdReqCenter::OnUnitFeedback() {
    if (_curLoadingCnt > 0) --_curLoadingCnt;
    ConcurrentShrinkCheck();
    Process();
}

void AdReqCenter::ConcurrentShrinkCheck() {
    if (_maxCnt > STD_MAX_CNT) --_maxCnt;
}

void AdReqCenter::RemovePendingBanner() {
    std::erase_if(_lstPendingUnitCode, [](const std::string& code) { return ADUnitBase::FetchUnit(code)->type() == AD_TYPE::BANNER; });
}

} // namespace pumvale
