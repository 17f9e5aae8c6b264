/*
 * Carries one race from entry to exit as a set of flags. EnterRace resets them and must come
 * first; StartRace then lets both runners go, the finish trigger feeds CrossLine, which settles
 * each runner once, and ExitRace clears up. Places come from _rank, which counts the runners home
 * up to and including the player. Subclasses lay the course, choose the rival and show the result
 * by overriding the virtual steps.
 */
#include "core/race/RaceManager.h"

#include "core/camera/CameraManager.h"
#include "core/character/Dance.h"
#include "core/config/PrefsDef.h"
#include "core/race/runners/PlayerRaceBase.h"
#include "core/race/runners/RaceAiBase.h"
#include "core/state/SavedProgress.h"
#include "core/tables/GameDataManager.h"
#include "core/workout/FitnessPlayer.h"
#include "core/workout/PumvaleManager.h"
#include "engine/storage/Settings.h"
#include "foundation/extend/Collections.h"
#include "foundation/ui/WindowManager.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/WindowId.h"
#include "ui/race/RaceFrameWindow.h"

namespace pumvale {

using engine::Settings;

void RaceManager::Describe(engine::Fields& field) {
    field.Required("manAi", _manAi);
    field.Required("womanAi", _womanAi);
}

void RaceManager::OnStart() {
    CraetRaceAssets();
}

void RaceManager::AddFxObj(engine::SceneObject& obj) {
    QuonListExtend::AddSole(_lstFxObj, &obj);
}

void RaceManager::EnterRace() {
    _isRaceEnd = _isAiEnd = false;
    _rank = 0;
    FitnessPlayer::inst()->EnterRace();
    CameraManager::inst()->Change(CineCameraId::RACE);
    WindowManager::Open(WindowId::RACE);
    _startTime = Settings::GetFloat(PrefsDef::HEART_TIME);
    AnalysticsUtil::CollectMixGameStart(SavedProgress::raceAiIdx() + 1, _startTime);
}

void RaceManager::CanStartRace() {
    _startRace = true;
    if (const auto hud = RaceFrameWindow::Inst()) hud->PlayRace();
}

void RaceManager::StartRace() {
    _isRunning = true;
    // The rival must have been chosen by now, which SpeedRace does in EnterRace.
    _raceAI->EnterRace();
    PlayerRaceBase::inst()->StartRace();
}

void RaceManager::SetPaused(bool isPaused) {
    _isStopRace = isPaused;
    _raceAI->SetIsStopRace(isPaused);
    PlayerRaceBase::inst()->SetIsStopRace(isPaused);
}

void RaceManager::StopRace() {
    SetPaused(true);
}

void RaceManager::RecoverRace() {
    if (const auto hud = RaceFrameWindow::Inst()) hud->UpdateAcePropsNum();
    SetPaused(false);
    // SpeedRace::RaceEnd does nothing while the race is paused, so a result that came due in the
    // pause is asked for again here, after the flag is cleared.
    if (_isRaceEnd) RaceEnd();
}

void RaceManager::CrossLine(RaceAiBase* raceAi) {
    // _isRunning stays true after the player finishes, so a slower rival can still cross and
    // dance.
    if (!_isRunning) return;
    if (raceAi && !_isAiEnd) AIRaceEnd(*raceAi);
    if (!raceAi && !_isRaceEnd) PlayerRaceEnd();
}

void RaceManager::AIRaceEnd(RaceAiBase& raceAi) {
    _isAiEnd = true;
    raceAi.RaceEnd(true, _isRaceEnd ? LOSER_DANCE : WINNER_DANCE);
    // A rival home first makes this 1, so the player's own ++_rank gives 2 and a loss; a later
    // rival is not counted.
    if (!_isRaceEnd) ++_rank;
}

void RaceManager::PlayerRaceEnd() {
    _isRaceEnd = true;
    if (const auto hud = RaceFrameWindow::Inst()) hud->RaceEnd();
    const bool isWin = ++_rank == 1;
    PlayerRaceBase::inst()->EndRace(isWin);

    // Read before the index moves on, so that the analytics below name the rival just raced.
    const int rival = SavedProgress::raceAiIdx();
    if (isWin) {
        Settings::SetInt(PrefsDef::RACE_AI_IDX, rival + 1);
        if (SavedProgress::MarkFirst(PrefsDef::FIRST_WIN)) PumvaleManager::inst()->AddAceProps(1);
    }
    const float now = Settings::GetFloat(PrefsDef::HEART_TIME);
    AnalysticsUtil::CollectMixGameEnd(rival + 1, now - _startTime, now, isWin);
}

void RaceManager::ExitRace() {
    _isRaceEnd = _startRace = _isRunning = false;
    // Drops delayed calls such as the swimming race's RaceEnd, which could otherwise come after
    // the race was left.
    CancelAllCalls();
    PlayerRaceBase::inst()->ExitRace();
    if (!_raceAI) return;
    _raceAI->RaceEnd(false, 0);
    _raceAI->object().SetActive(false);
}

engine::Vec3 RaceManager::GetAiPos() const {
    return _raceAI ? _raceAI->transform().position() : engine::Vec3(0);
}

} // namespace pumvale
