/*
 * Tracks cool-downs and show counts in static state, timed by `ADUtil::realtimeSinceStartup`.
 * Timers are keyed by their length in seconds, so a show in one group also holds back the others
 * of that length. Unit shows and closes have to come in pairs, since one raises the showing count
 * that the other lowers.
 */
#include "services/ads/layer/AdMonitor.h"

#include "services/ads/layer/ADUtil.h"

namespace pumvale {

namespace {
bool IsInterstitial(AD_TYPE type) {
    return type == AD_TYPE::INTERSTITIAL || type == AD_TYPE::NATIVE_INTERSTITIAL;
}
} // namespace

void AdMonitor::StartCooldown(int itvSec, double from) {
    if (itvSec >= 1) _dictGlobalGroupLastShowSec[itvSec] = from;
}

void AdMonitor::OnGroupShow(int itvSec) {
    StartCooldown(itvSec, ADUtil::realtimeSinceStartup);
}

bool AdMonitor::InGlobalGroupShowCD(int itvSec) {
    if (itvSec < 1) return false;
    const auto entry = _dictGlobalGroupLastShowSec.find(itvSec);
    // A length without a timer counts from 0, so 30 blocks until the clock reads 30. After
    // `OnGroupInit(30)` it blocks until 60.
    const double from = entry == _dictGlobalGroupLastShowSec.end() ? 0 : entry->second;
    return ADUtil::realtimeSinceStartup - from < itvSec;
}

void AdMonitor::SetGlobalGroupShowSec(double startupTimeInSec) {
    // Moves just the timers that exist already; a length not yet started gets no entry here.
    for (auto& [itvSec, from] : _dictGlobalGroupLastShowSec)
        from = startupTimeInSec == NOW ? ADUtil::realtimeSinceStartup : startupTimeInSec;
}

void AdMonitor::OnUnitShow(AD_TYPE type) {
    if (IsInterstitial(type)) {
        ++InterstitialShowingCnt;
        ++_totalCntInterstitial;
        LastItstOpenSec = ADUtil::realtimeSinceStartup;
    } else if (type == AD_TYPE::VIDEO) {
        ++VideoShowingCnt;
        ++_totalCntVideo;
        LastVideoOpenSec = ADUtil::realtimeSinceStartup;
    } else if (type == AD_TYPE::NATIVE) {
        ++_totalCntNative;
    }
}

void AdMonitor::OnUnitClose(AD_TYPE type, bool canRwd) {
    if (IsInterstitial(type)) {
        --InterstitialShowingCnt;
        LastItstCloseSec = ADUtil::realtimeSinceStartup;
    } else if (type == AD_TYPE::VIDEO) {
        --VideoShowingCnt;
        LastVideoCloseSec = ADUtil::realtimeSinceStartup;
        if (canRwd) ++VideoRwdCnt;
    }
}

void AdMonitor::Reset() {
    VideoShowingCnt = InterstitialShowingCnt = 0;
    _totalCntVideo = _totalCntInterstitial = _totalCntNative = 0;
    _dictGlobalGroupLastShowSec.clear();
}

} // namespace pumvale
