/*
 * Turns holding into training, frame by frame. While the player holds or a boost trains for them,
 * OnUpdate raises fatigue; otherwise it drains. At the limit BeginRest starts a rest, OnRest
 * drains the bar, and OnRestEnd takes up whatever training is still wanted. _isRest blocks updates
 * and new touches meanwhile. _isAutoFitness and _isPressHold are kept apart, so that either can
 * outlast the other.
 */
#include "core/config/PrefsDef.h"
#include "core/state/AdGlobalBuffer.h"
#include "core/state/GameManager.h"
#include "core/state/SavedProgress.h"
#include "core/tables/TableRows.h"
#include "core/workout/FitnessPlayer.h"
#include "core/workout/PumvaleManager.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/game/UIPumvaleFrame.h"
#include "ui/hud/PumvaleFrameWindow.h"

#include <algorithm>

namespace pumvale {

namespace {
constexpr float REST_SECONDS = 2;
/// A touch shorter than this does not put the hold finger away.
constexpr float HOLD_SECONDS = 0.2f;
constexpr float RIDE_CHANGE_SECONDS = 0.3f;
} // namespace

void PumvaleFrameWindow::OnUpdate() {
    FullScreenWindow::OnUpdate();
    if (!_uiPanel || _isRest) return;
    if (!_isAutoFitness && !_isPressHold) return DrainFatigue();

    RaiseFatigue();
    if (_isAutoFitness || !_uiPanel->comFinger->visible()) return;
    _timer += engine::Time::delta();
    if (_timer >= HOLD_SECONDS) HideFinger();
}

void PumvaleFrameWindow::OnClickAraeTouchBegin() {
    if (_isRest) return;
    if (SavedProgress::MarkFirst(PrefsDef::FIRST_TAP)) AnalysticsUtil::FirstTap();
    _isPressHold = true;
    FitnessPlayer::inst()->SetIsPressHold(true);
}

void PumvaleFrameWindow::OnClickAraeTouchEnd() {
    // Noted even during automatic training, or the finger would count as down when the boost ends.
    _isPressHold = false;
    if (_isAutoFitness || _isRest) return;
    FitnessPlayer::inst()->SetIsPressHold(false);
    _timer = 0;
    // With fatigue left this shows nothing, and DrainFatigue calls it again at 0.
    ShowFinger();
}

void PumvaleFrameWindow::OnAppFocusLost() {
    OnClickAraeTouchEnd();
}

void PumvaleFrameWindow::CheckAutoFitness(bool isOn) {
    _isAutoFitness = isOn;
    // A resting avatar stays so: the end of the rest takes the training up again.
    if (_isRest) return;

    // A player still holding when the boost ends keeps training.
    FitnessPlayer::inst()->SetIsPressHold(isOn || _isPressHold);
    if (isOn) {
        _timer = HOLD_SECONDS;
        HideFinger();
    } else {
        _uiPanel->comFinger->SetVisible(!_isPressHold && !_onRides);
    }
}

void PumvaleFrameWindow::FollowAutoFitnessBoost() {
    CheckAutoFitness(AdGlobalBuffer::inst().durAutotap() > 0);
}

void PumvaleFrameWindow::ChangeRides() {
    // Clearing the flag before OnRestEnd keeps that call from resuming automatic training during
    // the change; the timer below follows the boost again.
    CheckAutoFitness(false);
    if (_isRest) OnRestEnd();
    ui::Timers::After(RIDE_CHANGE_SECONDS, {this, &PumvaleFrameWindow::FollowAutoFitnessBoost});
}

void PumvaleFrameWindow::LoadFatigueRates() {
    _upSpeed = GameManager::inst()->GetFootBtnData().fatigueUpSpeed;
    _dropSpeed = GameManager::inst()->GetHandBtnData().fatigueDropSpeed;
}

void PumvaleFrameWindow::SetFatigue(float value) {
    _curFatigueValue = value;
    _uiPanel->comFitness->prgFitness->SetValue(value);
}

void PumvaleFrameWindow::RaiseFatigue() {
    const float limit = FitnessPlayer::inst()->maxFatigueValue();
    // With a limit of 100, 99.8 + 10 * 0.05 would be 100.3 and is held at 100.
    SetFatigue(std::min(limit, _curFatigueValue + _upSpeed * engine::Time::delta()));
    // Under a stamina boost the bar just stays full, and the first training frame after it runs
    // out begins the rest.
    if (_curFatigueValue >= limit && AdGlobalBuffer::inst().durStamina() <= 0) BeginRest();
}

void PumvaleFrameWindow::DrainFatigue() {
    // An empty bar returns here, so ShowFinger runs once, on the frame that reaches 0.
    if (_curFatigueValue <= 0) return;
    const float drop = _dropSpeed * PumvaleManager::inst()->ftgDropSpeedAddition() * engine::Time::delta();
    SetFatigue(std::max(0.0f, _curFatigueValue - drop));
    if (_curFatigueValue == 0) ShowFinger();
}

void PumvaleFrameWindow::BeginRest() {
    _isRest = true;
    _timer = 0;
    FitnessPlayer::inst()->OnRest();
}

void PumvaleFrameWindow::OnRest() {
    HideFinger();
    // Only the bar moves; _curFatigueValue keeps its value until OnRestEnd.
    _tlRest = _uiPanel->comFitness->prgFitness->TweenValue(0, REST_SECONDS).OnComplete({this, &PumvaleFrameWindow::OnRestEnd});
}

void PumvaleFrameWindow::OnRestEnd() {
    // ChangeRides can end the rest halfway through the drain, and the tween would otherwise call
    // this again later.
    engine::Kill(_tlRest);
    SetFatigue(0);
    _isRest = false;
    if (_onRace) return;

    FitnessPlayer::inst()->RestEnd();
    if (!_isAutoFitness && !_isPressHold) return ShowFinger();
    _timer = HOLD_SECONDS;
    FitnessPlayer::inst()->SetIsPressHold(true);
}

void PumvaleFrameWindow::DisplayLightningFx(bool isPlay) {
    // If the effect stops during a hold, the bar jumps to full and a rest begins. The hold is
    // dropped, so after the rest it takes a new touch or a boost to train again.
    if (!isPlay && _isPressHold) {
        SetFatigue(FitnessPlayer::inst()->maxFatigueValue());
        _isPressHold = false;
        BeginRest();
    }
    _uiPanel->comFitness->DisplayLightningFx(isPlay);
}

} // namespace pumvale
