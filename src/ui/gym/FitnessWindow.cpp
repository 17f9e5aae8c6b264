/*
 * Passes taps to the workout and shows what the workout reports back. A tap removes its own
 * listener, hides the buttons and sends FITNESS_SPEED_UP; FITNESS_CLICK_STOP brings the listener
 * and the buttons back through ShowBtn. Between the two, the hidden `btn1` is the record that a
 * tap is in effect. The gem offer halts the customer and the progress tween, and
 * CheckCustomerOnFitness sets both going again. The HUD is kept quiet from OnInit until Dispose.
 */
#include "ui/gym/FitnessWindow.h"

#include "core/effects/ParticleEndPosFixer.h"
#include "core/state/GameManager.h"
#include "engine/base/Random.h"
#include "foundation/base/MsgType.h"
#include "foundation/ui/WindowManager.h"
#include "management/customers/Customer.h"
#include "management/customers/CustomerManager.h"
#include "management/facilities/FitnessFacilities.h"
#include "management/guide/GuideManager.h"
#include "ui/WindowId.h"
#include "ui/game/UIFitnessFrame.h"
#include "ui/game/UIPowerUpTipCom.h"
#include "ui/gym/GameFrameWindow.h"

namespace pumvale {

using namespace UI::Game;

namespace {

constexpr std::string_view STAR_FX = "Prefabs/StarFX";
constexpr float STAR_SECONDS = 1;
constexpr float PROGRESS_SECONDS = 1.5f;
/// How far from the middle of the screen a tip may appear.
constexpr engine::Vec2 TIP_SPREAD{250, 200};

bool IsTapUntaught() {
    return GuideManager::inst() && !GuideManager::inst()->HasFinishedUIGuide(UIGuideId::CLICK_FITNESS);
}

void QuietHud(bool isQuiet) {
    // The HUD may not exist, in which case there is nothing to quiet.
    if (const auto hud = GameFrameWindow::Inst()) hud->JoinOperate(isQuiet);
}

} // namespace

FitnessWindow::FitnessWindow(Customer* customer) : _customer(customer) {}

void FitnessWindow::OnInit() {
    QuietHud(true);
    FullScreenWindow::OnInit();
    _uiPanel = skin<UIFitnessFrame>();
    _inst = this;
    _uiPanel->PrgFitness->SetValue(0);
    // The scale is the machine's repetition count, the same unit that UpdateFitnessProgress gets.
    // Without a customer or a machine the bar keeps the maximum it has.
    if (const FitnessFacilities* machine = _customer ? _customer->curFitnessFacilities() : nullptr)
        _uiPanel->PrgFitness->SetMax(static_cast<float>(machine->GetFitnessCount(true)));
    InitControl();
    ShowGuideFinger();

    // All that follows belongs to the gem offer. Whatever the window needs without gems has to be
    // set up above this line.
    if (!GameManager::showGem()) return;
    _uiPanel->tlShow->Play();
    _uiPanel->comSuperme->onClick += {this, &FitnessWindow::OnSupermeIconClick};
    // When the manager allows it, the offer opens at once, without a tap on the icon.
    if (CustomerManager::inst()->CanShowSupermeIcon()) OnSupermeIconClick();
}

void FitnessWindow::InitControl() {
    _uiPanel->clickArea->onClick += {this, &FitnessWindow::OnTouchBegin};
    // The pool gets the handler that takes a finished tip back, so CreatPowerUpUI can reuse it.
    _quePowerUpCom.Fill(*_uiPanel, {this, &FitnessWindow::PutBack2Pool});
    MsgType::FITNESS_CLICK_STOP += {this, &FitnessWindow::ShowBtn};
}

void FitnessWindow::ReleaseControl() {
    MsgType::FITNESS_CLICK_STOP -= {this, &FitnessWindow::ShowBtn};
}

void FitnessWindow::Dispose() {
    QuietHud(false);
    ReleaseControl();
    // Closing the window completes the lesson, whether or not the player has tapped.
    if (IsTapUntaught()) GuideManager::inst()->FinishUIGuide(UIGuideId::CLICK_FITNESS);
    FullScreenWindow::Dispose();
}

void FitnessWindow::ShowGuideFinger() {
    _uiPanel->comGuideFinger->SetVisible(IsTapUntaught());
}

void FitnessWindow::OnTouchBegin() {
    // Further taps do nothing until ShowBtn adds the listener again, so each boost is announced
    // once.
    _uiPanel->clickArea->onClick -= {this, &FitnessWindow::OnTouchBegin};
    _uiPanel->starsEftOutPoint->Play(STAR_FX, {}, STAR_SECONDS, {0, 0}, true);
    if (auto* fixer = _uiPanel->starsEftOutPoint->GetComponentFromNative<ParticleEndPosFixer>())
        fixer->objEnd = _uiPanel->PrgFitness->displayObject();
    _uiPanel->btn1->SetVisible(false);
    _uiPanel->btn->SetVisible(false);
    _uiPanel->comGuideFinger->SetVisible(false);
    MsgType::FITNESS_SPEED_UP();
}

void FitnessWindow::ShowBtn() {
    // Undoes OnTouchBegin step by step. The finger comes back only while the lesson is unfinished.
    _uiPanel->clickArea->onClick += {this, &FitnessWindow::OnTouchBegin};
    _uiPanel->btn1->SetVisible(true);
    _uiPanel->btn->SetVisible(true);
    ShowGuideFinger();
}

void FitnessWindow::CreatPowerUpUI(const std::vector<MuscleType>& muscleTypes) {
    for (const MuscleType muscle : muscleTypes) {
        // On a stage of 1000 by 600, tips land between 250 and 750 across and between 100 and 500
        // down. Each muscle draws its own place.
        const engine::Vec2 offset{engine::Random::Range(-TIP_SPREAD.x, TIP_SPREAD.x), engine::Random::Range(-TIP_SPREAD.y, TIP_SPREAD.y)};
        _quePowerUpCom.TakeAt(ui::Stage::root().size() / 2.0f + offset).Show(muscle, UIPowerUpTipCom::RANDOM_GAIN);
    }
}

void FitnessWindow::PutBack2Pool(UIPowerUpTipCom& tip) {
    _quePowerUpCom.PutBack(tip);
}

void FitnessWindow::UpdateFitnessProgress(int value) {
    // The tween is kept so that the offer can pause it and CheckCustomerOnFitness can resume it.
    _tlPrg = _uiPanel->PrgFitness->TweenValue(static_cast<float>(value), PROGRESS_SECONDS);
}

void FitnessWindow::CheckCustomerOnFitness() {
    const bool isTapInEffect = !_uiPanel->btn1->visible();
    if (!isTapInEffect || !_customer) return;
    _customer->RestFitness();
    if (_tlPrg) _tlPrg->Play();
}

void FitnessWindow::OnSupermeIconClick() {
    // The offer needs a customer who is on a machine at this moment; otherwise the tap is ignored.
    if (!_customer || !_customer->isEnjoyRides()) return;
    // Customer and bar are both halted before the offer opens, so neither runs on beneath it.
    _customer->StopFitness();
    if (_tlPrg) _tlPrg->Pause();
    WindowManager::Open(WindowId::SUPERME, _customer);
}

} // namespace pumvale
