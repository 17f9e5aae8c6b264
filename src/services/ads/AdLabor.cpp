/*
 * Decides when adverts load and show, using static times on one clock and leaving the work to
 * ADTrader. Once the network is ready, the first loads are requested and two locks of 60 seconds
 * begin, one for the idle interstitial and one for popups. Showing an advert follows a cycle:
 * check that it is ready, show it, do the bookkeeping at its close, and ask for the next load.
 * Closing a video pushes the idle lock forward, and the popup check respects that lock too.
 */
#include "services/ads/AdLabor.h"

#include "core/config/ABConfig.h"
#include "core/state/GameManager.h"
#include "engine/base/Time.h"
#include "foundation/base/MsgType.h"
#include "foundation/threading/CodePipeline.h"
#include "services/ads/ADTrader.h"
#include "services/ads/AdAgent.h"
#include "services/ads/AdSceneName.h"
#include "services/ads/layer/AdMonitor.h"
#include "ui/preload/UIBannerPlaceHolder.h"

namespace pumvale {

using namespace AdSceneName;

namespace {
constexpr double LOCK_SEC = 60;
constexpr double VIDEO_LOAD_GAP_SEC = 5;
constexpr std::string_view PRELOADED[] = {SCN_VIDEO_POWERUP,    SCN_VIDEO_CASH,      SCN_VIDEO_ENERGYDRINK, SCN_VIDEO_POPUI_POWERUP,
                                          SCN_VIDEO_30S_INCOME, SCN_VIDEO_30S_SKILL, SCN_VIDEO_30S_STAMINA, SCN_VIDEO_5MIN_AUTOTAP};

double Now() {
    return engine::Time::real();
}

/// Whether the placement is ready. If not, its load is asked for.
bool ReadyOrLoad(std::string_view sceneName) {
    // The answer is from before the load request: a placement that was not ready returns false
    // here and can be ready at a later call.
    const bool ready = ADTrader::inst().IsAvaiable(sceneName);
    if (!ready) ADTrader::inst().Load(sceneName);
    return ready;
}
} // namespace

void AdLabor::OnAdSDKReady() {
    // Has to come first, because CheckShowBanner and OnTickerCheck do nothing until it is set.
    hasInit = true;
    CheckShowBanner();
    OnTickerCheck();
    Delay2UnlockIdleItst();
    Delay2UnlockPopup();
    for (const std::string_view sceneName : PRELOADED) ReadyOrLoad(sceneName);
}

void AdLabor::OnTickerCheck() {
    if (hasInit) ReadyOrLoad(SCN_INSERT_IDLECD);
}

void AdLabor::CheckShowBanner() {
    using UI::Preload::UIBannerPlaceHolder;
    // Needs a placeholder that already exists; without one, nothing is queued for later.
    if (hasInit && ABConfig::USE_BANNER && UIBannerPlaceHolder::inst)
        CodePipeline::Push4Invoke({UIBannerPlaceHolder::inst, &UIBannerPlaceHolder::ShowBanner});
}

bool AdLabor::IsIdleItstAvaiable(float timeOffset) {
    // The offset looks ahead: with the lock ending at 160 and an offset of 10, this can be true
    // from just after 150. The advert itself must be loaded already.
    return GameManager::showAD() && Now() > _time2UnlockItst - timeOffset && ADTrader::inst().IsAvaiable(SCN_INSERT_IDLECD);
}

void AdLabor::ShowIdleItst() {
    // Readiness is all that is checked here; the lock and showAD() are the business of
    // IsIdleItstAvaiable, so ask it first.
    if (!ReadyOrLoad(SCN_INSERT_IDLECD)) return;
    // Locks at once, so that the check stays false while the advert is up. OnVideoClose then
    // starts the 60 seconds again from the close.
    Delay2UnlockIdleItst();
    ADTrader::inst().Show(SCN_INSERT_IDLECD, engine::Action([] {
                              OnVideoClose();
                              ADTrader::inst().Load(SCN_INSERT_IDLECD);
                          }));
}

void AdLabor::Delay2UnlockIdleItst() {
    _time2UnlockItst = Now() + LOCK_SEC;
}

bool AdLabor::IsPopupAdAvaiable(std::string_view popupAdSceneName) {
    // The later lock decides: with popups locked until 100 and the idle interstitial until 130,
    // popups wait until after 130.
    return GameManager::showAD() && Now() > std::max(_time2UnlockPopup, _time2UnlockItst) && ADTrader::inst().IsAvaiable(popupAdSceneName);
}

void AdLabor::Delay2UnlockPopup() {
    _time2UnlockPopup = Now() + LOCK_SEC;
}

void AdLabor::LoadVideoAD(std::string_view sceneName, bool checkCD) {
    if (checkCD && Now() < _lastVideoLoad + VIDEO_LOAD_GAP_SEC) return;
    // The gap is counted from requests that really had to load; finding the placement ready does
    // not move it. After a load at 20, checked requests are dropped until 25.
    if (!ReadyOrLoad(sceneName)) _lastVideoLoad = Now();
}

void AdLabor::ShowVideo(std::string_view sceneName, ADExternalHandleDef::calleeBool2Void onClosed,
                        ADExternalHandleDef::calleeVoid2Void onEarned) {
    // Stored before Show, which may call finish at once, as it does for an unknown placement.
    _onVideoEarned = std::move(onEarned);
    // The name is copied into a string, because the view may no longer be valid when the video
    // closes.
    const auto finish = [placement = std::string(sceneName), onClosed = std::move(onClosed)](bool isRwd) {
        if (isRwd) OnVideoRewardEarned(); // Where the layer's word has not come before, as without its hook.
        // Forgets an unearned callback so that it cannot be paid by a later video. This must
        // precede onClosed, which may itself start another video and store a new callback.
        _onVideoEarned = nullptr;
        OnVideoClose();
        LoadVideoAD(placement, false);
        onClosed(isRwd);
    };
    ADTrader::inst().Show(sceneName, ADExternalHandleDef::calleeBool2Void::Unowned(finish));
}

void AdLabor::OnVideoRewardEarned() {
    // Taken out before it is called, so the reward is granted at most once even if the layer
    // reports it and finish then does so again.
    std::exchange(_onVideoEarned, nullptr)();
}

void AdLabor::OnVideoClose() {
    AdMonitor::SetGlobalGroupShowSec(AdMonitor::NOW);
    _lastVideoClose = Now();
    Delay2UnlockIdleItst();
}

void AdLabor::OnVideoStateChange(bool avaiable) {
    MsgType::AD_VIDEO_STATE_CHANGE(avaiable);
}

void AdLabor::GameStartCheck(int name) {
    // Kept in the agent, which returns it when the layer asks for the last game. The agent must
    // have woken before this call.
    AdAgent::inst()->lastJoinGame = name;
}

void AdLabor::OnAppStartCheck() {
    ADTrader::inst().Load(SCN_INSERT_GAME_START);
}

void AdLabor::ItstJoinGame() {
    // Zero means that no advert has closed yet; without that test, the first 60 seconds of a run
    // would count as just after one. After a close at 30, joining a game shows nothing until 90.
    const bool justSawOne = _lastVideoClose > 0 && Now() - _lastVideoClose < LOCK_SEC;
    if (hasInit && !justSawOne && ReadyOrLoad(SCN_INSERT_GAME_START))
        ADTrader::inst().Show(SCN_INSERT_GAME_START, engine::Action(&OnAppStartCheck));
}

} // namespace pumvale
