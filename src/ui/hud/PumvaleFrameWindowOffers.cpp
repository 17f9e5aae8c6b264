/*
 * Runs what interrupts training: buff panels, automatic and free upgrades, popup offers and races.
 * CheckAd sets _onAd and opens an offer, and CanRace clears it when the offer closes; until then
 * the race button and automatic upgrades do nothing. A race goes from OnRaceBtnClick, perhaps
 * through a warning, to OnEnterRace, which stops automatic training and boost timing.
 * DisplayWindow(true) takes both up again afterwards.
 */
#include "core/config/PrefsDef.h"
#include "core/effects/EmojiPlayer.h"
#include "core/race/RaceManager.h"
#include "core/race/runners/PlayerRaceBase.h"
#include "core/state/AdGlobalBuffer.h"
#include "core/state/GameManager.h"
#include "core/state/SavedProgress.h"
#include "core/tables/GameDataManager.h"
#include "engine/storage/Settings.h"
#include "foundation/base/MsgType.h"
#include "foundation/ui/WindowManager.h"
#include "services/ads/ADTrader.h"
#include "services/ads/AdLabor.h"
#include "services/ads/AdSceneName.h"
#include "services/ads/widgets/VideoButtons.h"
#include "services/sdk/RmtCfg.h"
#include "ui/WindowId.h"
#include "ui/game/UIPumvaleFrame.h"
#include "ui/hud/PumvaleFrameWindow.h"
#include "ui/offers/PopupDopingFrameWindow.h"

namespace pumvale {

namespace {

constexpr float AUTO_SPEND_SECONDS = 1;
/// Only the first theme's first few rivals come with a warning.
constexpr int LAST_WARNED_RIVAL = 4;

bool NeedsPowerWarning() {
    return RmtCfg::inst().RmtOpenPowerWarningWindow() && GameManager::inst()->gameTheme() == ThemeType::Squat_Swim &&
           SavedProgress::raceAiIdx() <= LAST_WARNED_RIVAL &&
           PlayerRaceBase::inst()->power() < GameDataManager::Inst().GetRaceLevelData().aiPower;
}

void OpenOffer(PopupType type) {
    if (type == PopupType::Property) WindowManager::Open(WindowId::PROPERTY_POPUP);
    if (type == PopupType::Money) WindowManager::Open(WindowId::MONEY_POPUP);
    if (type == PopupType::Doping) WindowManager::Open(WindowId::DOPING_POPUP, PopupDopingFrameWindow::FROM_HUD);
}

void OnRaceInterstitialClose() {
    AdLabor::OnVideoClose();
    ADTrader::inst().Load(AdSceneName::SCN_INSERT_IDLECD);
    RaceManager::inst()->CanStartRace();
}

/// Lets the countdown run, after the idle interstitial if that is due.
void StartRaceAfterInterstitial() {
    ADTrader& trader = ADTrader::inst();
    // There are three outcomes. If the interstitial is due and ready, the race waits for it to
    // close; if it is due but not ready, it is loaded for another time and the race starts now; if
    // it is not due, the race simply starts.
    if (AdLabor::IsIdleItstAvaiable()) {
        if (trader.IsAvaiable(AdSceneName::SCN_INSERT_IDLECD))
            return trader.Show(AdSceneName::SCN_INSERT_IDLECD, engine::Action(&OnRaceInterstitialClose));
        trader.Load(AdSceneName::SCN_INSERT_IDLECD);
    }
    RaceManager::inst()->CanStartRace();
}

} // namespace

void PumvaleFrameWindow::ShowRightBuffs() {
    _uiPanel->rightBuffCom->SetVisible(GameManager::showAD());
    if (!GameManager::showAD()) return;
    // The message has no more work to do from here, and a repeat would play the animation again.
    MsgType::SHOW_AD_5 -= {this, &PumvaleFrameWindow::ShowRightBuffs};
    _uiPanel->rightBuffCom->tlIn->Play();
    _uiPanel->ctrlGem->SetPage(1);
    OnCouponChange();
}

void PumvaleFrameWindow::ShowLeftBuffs() {
    _uiPanel->leftBuffCom->SetVisible(GameManager::showAD_ten());
    if (!GameManager::showAD_ten()) return;
    MsgType::SHOW_AD_10 -= {this, &PumvaleFrameWindow::ShowLeftBuffs};
    _uiPanel->leftBuffCom->tlIn->Play();
}

void PumvaleFrameWindow::OnCouponChange() {
    _uiPanel->comCoupon->SetVisible(GameManager::inst()->coupon() > 0);
}

void PumvaleFrameWindow::CheckAutoSpendMoney(bool isOn) {
    if (isOn)
        ui::Timers::Every(AUTO_SPEND_SECONDS, {this, &PumvaleFrameWindow::AutoLvUp});
    else
        ui::Timers::Remove({this, &PumvaleFrameWindow::AutoLvUp});
}

void PumvaleFrameWindow::AutoLvUp() {
    // The timer keeps running through the list, a race or an offer; only its ticks are skipped.
    if (!_onRides && !_onRace && !_onAd) UI::Game::UILvUpItemBtn::AutoLvUpBtn();
}

void PumvaleFrameWindow::BtnLvUp(BtnType btnType, int uplv) {
    GameManager& game = *GameManager::inst();
    if (uplv <= 0 || game.IsMaxLv(btnType)) return;
    game.BtnLvUp(btnType, uplv, false);
    _uiPanel->comFitness->LvUpButton(btnType).InitLvBtn(btnType);
    MsgType::MONEY_CHANGE();
}

void PumvaleFrameWindow::CheckAd() {
    if (_onAd || _onRace || GameManager::cntTopWindow != 0) return;
    const PopupType type = GameManager::popupType;
    if (!AdLabor::IsPopupAdAvaiable(UI::Game::UIBtnPopUpWindowAd::POPUP_ADS.at(static_cast<std::size_t>(type)))) return;

    // Set before the window opens, so that the next tick, a second later, does not open another
    // offer.
    _onAd = true;
    _uiPanel->comFitness->btnRace->SetTouchable(false);
    // Ends the player's hold, which would otherwise go on training under the offer.
    OnClickAraeTouchEnd();
    OpenOffer(type);
}

void PumvaleFrameWindow::CanRace() {
    // Marked at closing, not at opening: an OfferWindow reads this flag as it opens, to tell
    // whether it is free.
    SavedProgress::MarkFirst(PrefsDef::FIRST_POPUP_WINDOW);
    AdLabor::Delay2UnlockPopup();
    GameManager::inst()->RandomPopupAd();
    _onAd = false;
    _uiPanel->comFitness->btnRace->SetTouchable(true);
    EmojiPlayer::inst()->PlayLvUp();
}

engine::SceneObject& PumvaleFrameWindow::PosGlobal2FlyIn() const {
    return _uiPanel->comFitness->btnRace->displayObject();
}

void PumvaleFrameWindow::OnRaceBtnClick() {
    if (_onAd) return;
    if (NeedsPowerWarning())
        WindowManager::Open(WindowId::POWER_WARNING_POPUP);
    else
        OnEnterRace();
}

void PumvaleFrameWindow::OnEnterRace() {
    SavedProgress::MarkFirst(PrefsDef::FIRST_RACE);
    // ChangeRides may have left this waiting, and it would switch automatic training on again
    // during the race.
    ui::Timers::Remove({this, &PumvaleFrameWindow::FollowAutoFitnessBoost});
    CheckAutoFitness(false);
    // From here on, the HideFinger in DisplayWindow hides the guide too, and a rest that ends does
    // not send the avatar back to training.
    _onRace = true;
    EmojiPlayer::inst()->StopPlayLvUp();
    RaceManager::inst()->EnterRace();
    DisplayWindow(false);
    AdGlobalBuffer::inst().SetIsStopTiming(true);
    StartRaceAfterInterstitial();
}

void PumvaleFrameWindow::DisplayWindow(bool isShow) {
    _uiPanel->ctrlState->SetPage(isShow ? 0 : 1);
    if (!isShow) return HideFinger();

    // Cleared first, as ShowFinger does nothing during a race.
    _onRace = false;
    _uiPanel->comFitness->UpdateAiPower();
    UpdateCurPower();
    _uiPanel->tlIn->Play();
    ShowFinger();
    AdGlobalBuffer::inst().SetIsStopTiming(false);
    // Takes automatic training up again if the boost has time left.
    FollowAutoFitnessBoost();
}

} // namespace pumvale
