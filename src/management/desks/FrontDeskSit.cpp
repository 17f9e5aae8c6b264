/*
 * Runs the entrance desk for whoever sits there. The trigger only records the occupant; OnUpdate
 * then starts the work, at once for staff, and for the player only while customers are near the
 * front and the gym has room. `_isWork` tells working from merely sitting, so the player can pause
 * and resume without leaving the seat. ExitFrontDesk undoes it all when the occupant goes.
 */
#include "management/desks/FrontDeskSit.h"

#include "engine/base/Time.h"
#include "foundation/base/MsgType.h"
#include "foundation/base/TimeManager.h"
#include "management/desks/FiniteQueuer.h"
#include "management/desks/TicketChecker.h"
#include "management/gym/GymManager.h"
#include "management/jobs/Conductor.h"
#include "management/staff/NpcBase.h"
#include "services/ads/widgets/UIADTickerCom.h"
#include "ui/gym/GameFrameWindow.h"

namespace pumvale {

namespace {
constexpr float WAKE_CHECK_SECONDS = 1;
}

void FrontDeskSit::Describe(engine::Fields& field) {
    ConductorSitBase::Describe(field);
    field.Required("queue", _queue);
    field("cineCameraId", _cineCameraId);
    field("cameraTf", _cameraTf);
}

void FrontDeskSit::OnTriggerEnter(engine::Collider& other) {
    Conductor* conductor = Newcomer(other);
    if (!conductor) return;
    _conductor = conductor;
    _isPlayer = conductor->isPlayer();
    // Stays null for an occupant without an NpcBase above it, and OnNpcOneTicket then never
    // interrupts the work.
    _ticketNpc = conductor->object().GetComponentInParent<NpcBase>();
    if (_isPlayer) MsgType::PLAYER_JOIN_CONDUCTOR();
}

void FrontDeskSit::OnTriggerExit(engine::Collider& other) {
    if (IsOccupant(other)) ExitFrontDesk();
}

bool FrontDeskSit::HasWorkForPlayer() const {
    return !_queue->NoCustomerQueuing() && !GymManager::inst()->isFull();
}

void FrontDeskSit::OnUpdate() {
    if (!_conductor) return;
    if (!_conductor->object().activeInHierarchy()) return ExitFrontDesk();

    if (_isWork) {
        if (_isPlayer && !HasWorkForPlayer()) ExitTicketChecked();
    } else if (!_isPlayer || (_timer >= RESUME_SECONDS && HasWorkForPlayer())) {
        EnterFrontDesk();
    } else {
        _timer += engine::Time::delta();
    }
}

void FrontDeskSit::EnterFrontDesk() {
    _timer = 0;
    _isWork = true;
    if (_isPlayer) {
        SetOperating(true);
        _checker->OnPlayerDuty();
    } else {
        _checker->OnTicketChecked += {this, &FrontDeskSit::OnNpcOneTicket};
        MsgType::STAFF_LEVEL_UP += {this, &FrontDeskSit::OnStaffLevelUp};
    }
    OnDuty(*_conductor);
    _checker->TicketCheckerSuccessful({this, &FrontDeskSit::OnTicketCut}, true);
}

void FrontDeskSit::ExitTicketChecked() {
    // SetOperating(false) runs only if work had really begun. `_conductor` is kept, so that
    // OnUpdate can start again.
    if (std::exchange(_isWork, false) && _isPlayer) SetOperating(false);
    _checker->TicketCheckerSuccessful({this, &FrontDeskSit::OnTicketCut}, false);
    _checker->OffDuty();
}

void FrontDeskSit::ExitFrontDesk() {
    // Comes first because it still needs `_isPlayer`, which is reset at the end.
    ExitTicketChecked();
    _checker->OnPlayerOffDuty();
    _checker->OnTicketChecked -= {this, &FrontDeskSit::OnNpcOneTicket};
    MsgType::STAFF_LEVEL_UP -= {this, &FrontDeskSit::OnStaffLevelUp};
    // Drops a pending ResumeTicketCheck, which uses `_conductor` without a check.
    TimeManager::Remove(this);
    LeaveDuty();
    _isPlayer = false;
    _timer = RESUME_SECONDS;
}

void FrontDeskSit::SetOperating(bool isOperating) {
    if (const auto ticker = UI::Game::UIADTickerCom::inst) ticker->puse = isOperating;
    if (const auto hud = GameFrameWindow::Inst()) hud->JoinOperate(isOperating);
    // Max stands for no camera of its own, so the view is left alone both ways.
    if (_cineCameraId == CineCameraId::Max) return;
    if (isOperating)
        CameraManager::inst()->Change(_cineCameraId, _cameraTf);
    else
        CameraManager::inst()->Change(CineCameraId::Idle);
}

void FrontDeskSit::OnNpcOneTicket() {
    if (!_ticketNpc || !_ticketNpc->OnJobEnd()) return;
    // The worker keeps the seat while the checker is off duty; a check every second waits until it
    // no longer sleeps.
    _checker->OffDuty();
    TimeManager::Add(WAKE_CHECK_SECONDS, {this, &FrontDeskSit::ResumeTicketCheck}, true, this);
}

void FrontDeskSit::OnStaffLevelUp(Conductor& conductor) {
    if (&conductor == _conductor) _checker->ChangeCheckTime(conductor.GetWorkEfficiency(WorkType::CheckIn));
}

void FrontDeskSit::ResumeTicketCheck() {
    if (_ticketNpc->IsSleep()) return;
    TimeManager::Remove(this);
    // Asks for the efficiency anew, so a level gained during the sleep counts.
    _checker->OnDuty(_conductor->GetWorkEfficiency(WorkType::CheckIn));
}

} // namespace pumvale
