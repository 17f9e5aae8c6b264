/*
 * Builds the main HUD, connects it to messages, timers and touches, and shows earnings and power.
 * OnInit fills the panes before it subscribes, and looks at the running boosts last. _oldPower
 * holds the last settled figure, from which the next roll starts. OpenRidesSelect and
 * ExitRidesSelect mark the time spent in the list through _onRides, which the finger, the guide
 * and the automatic upgrades consult.
 */
#include "ui/hud/PumvaleFrameWindow.h"

#include "core/config/PrefsDef.h"
#include "core/effects/EmojiPlayer.h"
#include "core/race/runners/PlayerRaceBase.h"
#include "core/state/AdGlobalBuffer.h"
#include "core/state/GameManager.h"
#include "engine/base/Random.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tweens.h"
#include "foundation/base/MsgType.h"
#include "foundation/ui/WindowManager.h"
#include "ui/PumvaleMoneyFormat.h"
#include "ui/WindowId.h"
#include "ui/game/UIPowerUpTipCom.h"
#include "ui/game/UIPumvaleFrame.h"

namespace pumvale {

using namespace UI::Game;

namespace {
constexpr float OFFER_CHECK_SECONDS = 1;
constexpr float POWER_ROLL_SECONDS = 0.25f;
/// How far from the middle of the screen the power tips appear: to each side, and at most upward.
constexpr engine::Vec2 POWER_TIP_REACH{150, 100};
} // namespace

void PumvaleFrameWindow::OnInit() {
    FullScreenWindow::OnInit();
    _uiPanel = skin<UIPumvaleFrame>();
    _inst = this;
    InitView();
    InitControl();
    _uiPanel->tlIn->Play({this, &PumvaleFrameWindow::CheckClickGuide});
    // A boost may have been running before this HUD subscribed, so its state is read here and not
    // awaited as a message.
    FollowAutoFitnessBoost();
    CheckAutoSpendMoney(AdGlobalBuffer::inst().durAutopay() > 0);
}

void PumvaleFrameWindow::InitView() {
    _uiPanel->comFitness->UpdateAiPower();
    _uiPanel->comRidesSelect->InitView();
    UpdateCurPower();
    ShowFinger();
    ShowRightBuffs();
    ShowLeftBuffs();
}

void PumvaleFrameWindow::InitControl() {
    MsgType::CONPON_CHANGE += {this, &PumvaleFrameWindow::OnCouponChange};
    MsgType::AUTO_SPEND_MONEY += {this, &PumvaleFrameWindow::CheckAutoSpendMoney};
    MsgType::AUTO_FITNESS += {this, &PumvaleFrameWindow::CheckAutoFitness};
    MsgType::BUTTON_LV_UP += {this, &PumvaleFrameWindow::LoadFatigueRates};
    // Needed only while the buffs are still locked, as InitView has otherwise shown them already.
    // The handler unsubscribes itself once they appear.
    if (!GameManager::showAD()) MsgType::SHOW_AD_5 += {this, &PumvaleFrameWindow::ShowRightBuffs};
    if (!GameManager::showAD_ten()) MsgType::SHOW_AD_10 += {this, &PumvaleFrameWindow::ShowLeftBuffs};
    // Money moves the guide only until the first upgrade; after that, the finger and power methods
    // still check it.
    if (engine::Settings::GetInt(PrefsDef::FIRST_LVUP) == 0) MsgType::MONEY_CHANGE += {this, &PumvaleFrameWindow::CheckClickGuide};
    ui::Timers::Every(OFFER_CHECK_SECONDS, {this, &PumvaleFrameWindow::CheckAd});
    LoadFatigueRates();

    _uiPanel->btnSetting->onClick += [] { WindowManager::Open(WindowId::SETTING); };
    _uiPanel->clickArea->onTouchBegin += {this, &PumvaleFrameWindow::OnClickAraeTouchBegin};
    _uiPanel->onTouchEnd += {this, &PumvaleFrameWindow::OnClickAraeTouchEnd};
    _uiPanel->comFitness->btnRace->onClick += {this, &PumvaleFrameWindow::OnRaceBtnClick};
    _uiPanel->comFitness->btnRides->onClick += {this, &PumvaleFrameWindow::OpenRidesSelect};

    // PutBack2Pool is overloaded for the two kinds of tip, so a lambda with the exact type picks
    // the right one.
    _quePowerUpCom.Fill(*_uiPanel, {this, [this](UIPowerUpTipCom& tip) { PutBack2Pool(tip); }});
    _queMoneyUpCom.Fill(*_uiPanel, {this, [this](UIMoneyTipsCom& tip) { PutBack2Pool(tip); }});
}

void PumvaleFrameWindow::UpdateView() {
    _uiPanel->comRidesSelect->UpdateDecorateItem();
    _uiPanel->comFitness->InitView();
    LoadFatigueRates();
    SetFatigue(0);
}

void PumvaleFrameWindow::CreatMoneyTipsUI(int value) {
    _queMoneyUpCom.TakeAt(_uiPanel->moneyTipsPos1->position()).Show(value);
    _queMoneyUpCom.TakeAt(_uiPanel->moneyTipsPos2->position()).Show(value);
    _uiPanel->tlEarn->Play();
}

void PumvaleFrameWindow::CreatPowerUpUI(MuscleType muscleType, float value) {
    const engine::Vec2 middle = ui::Stage::root().size() / 2.0f;
    // One height is drawn for both tips, so they appear level. On a 1080 by 1920 stage with a rise
    // of -40, they stand at (690, 920) and (390, 920).
    const float rise = engine::Random::Range(-POWER_TIP_REACH.y, 0.0f);
    for (const float side : {POWER_TIP_REACH.x, -POWER_TIP_REACH.x})
        _quePowerUpCom.TakeAt(middle + engine::Vec2(side, rise)).Show(muscleType, value);
}

void PumvaleFrameWindow::PutBack2Pool(UIMoneyTipsCom& tip) {
    _queMoneyUpCom.PutBack(tip);
}

void PumvaleFrameWindow::PutBack2Pool(UIPowerUpTipCom& tip) {
    _quePowerUpCom.PutBack(tip);
}

void PumvaleFrameWindow::UpDatePlayerPower() {
    // _oldPower changes only when a figure settles. If a roll from 100 to 120 is cut short by a
    // rise to 150, the new one starts at 100 again, not at the number on show.
    engine::Kill(_tlChangePower);
    const auto show = [this](int power) { ShowPower(power); };
    const auto settle = [this] {
        // Power is read afresh here, so a change made during the roll is not lost.
        UpdateCurPower();
        CheckClickGuide();
    };
    _tlChangePower = engine::tween::Value(*this, _oldPower, PlayerRaceBase::inst()->power(), POWER_ROLL_SECONDS, show)
                         .SetEase(engine::Ease::Linear)
                         .OnComplete({this, settle});
}

void PumvaleFrameWindow::UpdateCurPower() {
    _oldPower = PlayerRaceBase::inst()->power();
    ShowPower(_oldPower);
    _uiPanel->comFitness->CheckPlayerPower(_oldPower);
}

void PumvaleFrameWindow::ShowPower(int power) {
    _uiPanel->comPower->txtPower->SetText(PumvaleMoneyFormat::MoneyFormatToKMB(power));
}

void PumvaleFrameWindow::UpDateRidesRedPoint(bool isShow) {
    _uiPanel->comFitness->btnRides->ctrlState->SetPage(isShow ? 1 : 0);
}

void PumvaleFrameWindow::OpenRidesSelect() {
    _uiPanel->tlIn3->Stop();
    _uiPanel->comFitness->btnRides->SetVisible(false);
    // Set before the calls below: HideFinger then hides the guide as well, and the ShowFinger
    // inside OnClickAraeTouchEnd returns at once.
    _onRides = true;
    HideFinger();
    _uiPanel->clickArea->SetTouchable(false);
    // Ends a hold by hand, since the click area no longer takes touches.
    OnClickAraeTouchEnd();
    _uiPanel->tlIn2->Play();
    EmojiPlayer::inst()->StopPlayLvUp();
}

void PumvaleFrameWindow::ExitRidesSelect() {
    _uiPanel->tlIn2->Stop();
    // The finger waits for the closing animation, by when _onRides is false again.
    _uiPanel->tlIn3->Play({this, &PumvaleFrameWindow::ShowFinger});
    _uiPanel->clickArea->SetTouchable(true);
    _onRides = false;
}

} // namespace pumvale
