#pragma once

#include "services/ads/ADExternalHandleDef.h"

#include <string_view>

namespace pumvale {

/// The pacing: when adverts may load and when they may show. Its times are real seconds since start-up.
class AdLabor {
public:
    static inline bool hasInit = false;

    static void OnAdSDKReady();
    /// Keeps the idle interstitial loaded.
    static void OnTickerCheck();
    static void CheckShowBanner();

    /// Whether the idle interstitial may show within `timeOffset` seconds.
    static bool IsIdleItstAvaiable(float timeOffset = 0);
    static void ShowIdleItst();
    static void Delay2UnlockIdleItst();

    static bool IsPopupAdAvaiable(std::string_view popupAdSceneName);
    static void Delay2UnlockPopup();

    /// With `checkCD`, a request that follows the last one too closely is dropped.
    static void LoadVideoAD(std::string_view sceneName, bool checkCD);
    /// Shows a video. When it ends come `OnVideoClose` and the reload, even if the caller is gone by then, and last `onClosed`.
    /// `onEarned` comes once for a video that earns its reward, as soon as it has, and at the latest just before `onClosed`: a reward
    /// that it grants or saves is kept however the game ends under the video.
    static void ShowVideo(std::string_view sceneName, ADExternalHandleDef::calleeBool2Void onClosed,
                          ADExternalHandleDef::calleeVoid2Void onEarned = {});
    /// The layer's word that the video being shown has earned its reward.
    static void OnVideoRewardEarned();
    /// The bookkeeping after any advert that the game has shown.
    static void OnVideoClose();
    static void OnVideoStateChange(bool avaiable);

    static void GameStartCheck(int name);
    static void OnAppStartCheck();
    static void ItstJoinGame();
    static void CheckBack2MainItst() {}
    static void MayCauseGameBack() { _gameOpBack = true; }

private:
    static inline bool _gameOpBack = false;
    /// The `onEarned` of the video being shown.
    static inline ADExternalHandleDef::calleeVoid2Void _onVideoEarned;
    static inline double _lastVideoClose = 0;
    static inline double _lastVideoLoad = 0;
    static inline double _time2UnlockItst = 0;
    static inline double _time2UnlockPopup = 0;
};

} // namespace pumvale
