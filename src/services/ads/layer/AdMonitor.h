#pragma once

#include "services/ads/layer/AdCfg.h"

#include <map>

namespace pumvale {

/// Keeps the groups' cool-downs, one timer for each length, and counts the adverts shown.
class AdMonitor {
public:
    /// For `SetGlobalGroupShowSec`.
    static constexpr double NOW = -1;

    static inline int VideoShowingCnt = 0, InterstitialShowingCnt = 0, VideoRwdCnt = 0;
    static inline double LastVideoOpenSec = 0, LastVideoCloseSec = 0, LastItstOpenSec = 0, LastItstCloseSec = 0;
    static int VideoShowedCnt() { return _totalCntVideo; }
    static int InterstitialShowedCnt() { return _totalCntInterstitial; }

    /// The first cool-down lasts until the clock reaches twice its length.
    static void OnGroupInit(int itvSec) { StartCooldown(itvSec, itvSec); }
    static void OnGroupShow(int itvSec);
    static void OnGroupClose(int itvSec) { OnGroupShow(itvSec); }
    static bool InGlobalGroupShowCD(int itvSec);
    /// Starts every cool-down again from that time.
    static void SetGlobalGroupShowSec(double startupTimeInSec);

    static void OnUnitShow(AD_TYPE type);
    static void OnUnitClose(AD_TYPE type, bool canRwd);
    static void Reset();

private:
    static void StartCooldown(int itvSec, double from);

    static inline std::map<int, double> _dictGlobalGroupLastShowSec;
    static inline int _totalCntVideo = 0, _totalCntInterstitial = 0, _totalCntNative = 0;
};

} // namespace pumvale
