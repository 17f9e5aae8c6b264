/*
 * Decides which of two fingers the player sees. comFinger appears only when the HUD is idle and
 * fatigue is 0; comFinger2 points at the race, the income upgrade or the training area.
 * CheckClickGuide chooses afresh from the saved flags and the HUD's state, so it can be called
 * after any change to them.
 */
#include "core/config/PrefsDef.h"
#include "core/race/runners/PlayerRaceBase.h"
#include "core/state/GameManager.h"
#include "core/tables/GameDataManager.h"
#include "engine/storage/Settings.h"
#include "ui/game/UIPumvaleFrame.h"
#include "ui/hud/PumvaleFrameWindow.h"

namespace pumvale {

namespace {

bool IsFirstRaceDue() {
    return engine::Settings::GetInt(PrefsDef::FIRST_RACE) == 0 &&
           PlayerRaceBase::inst()->power() >= GameDataManager::Inst().GetRaceLevelData().aiPower;
}

// GetBtnLv has to run first, as its level is the one whose cost is then compared. If it returns
// true, the answer is no, whatever the money.
bool CanAffordIncome() {
    const GameManager& game = *GameManager::inst();
    int level = 0;
    return !game.GetBtnLv(BtnType::Money, level) && game.money() >= game.GetBtnCost(BtnType::Money, level);
}

} // namespace

void PumvaleFrameWindow::ShowFinger() {
    // The exact comparison with 0 works because draining is clamped there and a rest ends there.
    if (_isRest || _onRides || _isAutoFitness || _onRace || _curFatigueValue != 0) return;
    CheckClickGuide();
    _uiPanel->comFinger->SetVisible(true);
}

void PumvaleFrameWindow::HideFinger() {
    CheckClickGuide();
    _uiPanel->comFinger->SetVisible(false);
}

void PumvaleFrameWindow::CheckClickGuide() {
    if (_onRides || _onRace) return HideClickGudie();
    // The order is the priority: with the race due and the upgrade affordable, the finger points
    // at the race.
    if (IsFirstRaceDue()) return ShowClick(true, *_uiPanel->comFitness->raceGuidePos);
    if (engine::Settings::GetInt(PrefsDef::FIRST_LVUP) == 0) {
        if (CanAffordIncome()) return ShowClick(true, *_uiPanel->comFitness->lvUpGuidePos);
        if (!_isPressHold && !_isRest && !_isAutoFitness) return ShowClick(false, *_uiPanel->fitnessGuidePos);
    }
    HideClickGudie();
}

void PumvaleFrameWindow::ShowClick(bool isClick, ui::Panel& anchor) {
    UI::Game::UIGuideFingerCom& finger = *_uiPanel->comFinger2;
    if (finger.parent() != &anchor) anchor.AddChild(finger);
    finger.SetVisible(true);

    // Every tick of money checks the guide again, so a gesture under way is left to run.
    ui::Transition& gesture = isClick ? *finger.tlClick : *finger.tlPressHold;
    if (gesture.isPlaying()) return;
    // Both gestures move the same finger, so the other must stop before this one starts.
    finger.tlClick->Stop();
    finger.tlPressHold->Stop();
    gesture.Play(ui::Transition::FOR_EVER);
}

void PumvaleFrameWindow::HideClickGudie() {
    _uiPanel->comFinger2->SetVisible(false);
}

} // namespace pumvale
