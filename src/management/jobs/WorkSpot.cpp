/*
 * Takes a job from PostJob and Open through a worker's entry and the filling ring to OnDone. The
 * entry trigger is open only while there is a job without a worker, and the interrupt trigger is
 * on while someone holds the job. Walking away gives up the worker but keeps the job for the next
 * one.
 */
#include "management/jobs/WorkSpot.h"

#include "engine/physics/Collider.h"
#include "foundation/base/QuonTags.h"
#include "foundation/base/TimeManager.h"
#include "management/player/GoodsStacker.h"
#include "management/player/PlayerConductor.h"
#include "management/player/PlayerControl.h"
#include "ui/world/CleanTimeWorldUI.h"

namespace pumvale {

namespace {
constexpr float RETRY_SECONDS = 1;
}

void InterruptTrigger::DisplayTrigger(bool isPlay) {
    engine::Ref(GetComponent<engine::Collider>())->SetEnabled(isPlay);
}

void InterruptTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.tag() == QuonTags::Conductor) onLeft(other.object());
}

void WorkSpot::Describe(engine::Fields& field) {
    field.Required("interruptTrigger", _interruptTrigger);
    field.Required("uiClean", _uiClean);
}

void WorkSpot::OnWake() {
    // A job may be posted before this object wakes, and its trigger must then stay as it is.
    if (!_hasJob) SetTrigger(false);
    _interruptTrigger->DisplayTrigger(false);
    _interruptTrigger->onLeft = {this, &WorkSpot::Interrupt};
}

void WorkSpot::SetTrigger(bool enabled) {
    engine::Ref(GetComponent<engine::Collider>())->SetEnabled(enabled);
}

void WorkSpot::PostJob() {
    _hasJob = true;
    _uiClean->ShowUI();
}

void WorkSpot::Open() {
    SetTrigger(_hasJob && !_conductor);
}

Conductor* WorkSpot::Candidate(const engine::Collider& other) const {
    const auto player = PlayerControl::inst();
    return other.tag() == QuonTags::CFO && !player->stacker().hasItem() ? &player->conductor() : nullptr;
}

bool WorkSpot::IsWorthRetrying(const engine::Collider& other) const {
    return other.tag() == QuonTags::CFO;
}

void WorkSpot::OnTriggerEnter(engine::Collider& other) {
    if (!_hasJob || _conductor) return;
    if (Conductor* candidate = Candidate(other); candidate && !candidate->onWork()) {
        _conductor = candidate;
        SetTrigger(false);
        _interruptTrigger->DisplayTrigger(true);
        OnWorkerTaken();
    } else if (IsWorthRetrying(other)) {
        // Someone already inside sets off no new entry, so the trigger goes off and Open turns it
        // on a second later to test them again. Open looks at the state afresh, in case the job
        // was cancelled meanwhile.
        SetTrigger(false);
        TimeManager::Add(RETRY_SECONDS, {this, &WorkSpot::Open});
    }
}

void WorkSpot::StartWork() {
    _conductor->PlayWork(*this);
    _uiClean->CleanCD(_conductor->GetWorkEfficiency(workType()), {this, &WorkSpot::OnRingFull});
}

void WorkSpot::ReleaseWorker() {
    _interruptTrigger->DisplayTrigger(false);
    // Cleared before StopWork, so an Interrupt arriving during that call finds no worker and
    // returns.
    if (Conductor* worker = std::exchange(_conductor, nullptr)) worker->StopWork(*this);
}

void WorkSpot::OnRingFull() {
    // Kept for OnDone, since ReleaseWorker clears the field.
    Conductor& worker = *_conductor;
    _uiClean->HideUI();
    ReleaseWorker();
    // Cleared before OnDone, so that a job posted from there is not wiped out.
    _hasJob = false;
    OnDone(worker);
}

void WorkSpot::Interrupt(engine::SceneObject& worker) {
    // Another conductor may leave the same area, which must not stop this worker.
    if (!_conductor || &_conductor->object() != &worker) return;
    isBooking = false;
    _uiClean->HideUI();
    ReleaseWorker();
    Open();
}

void WorkSpot::CancelJob() {
    // With the job gone, an Open still due from a retry keeps the trigger shut. OnDone is not
    // called.
    _hasJob = false;
    _uiClean->Cancel();
    ReleaseWorker();
    SetTrigger(false);
}

} // namespace pumvale
