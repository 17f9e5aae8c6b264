/*
 * Runs the cleaning and repair of a machine on top of WorkSpot. Report posts the job and opens the
 * trigger, at once or after a camera move, and the player or the assigned staff member can then
 * take it. Cleaning starts as soon as the worker is taken, whereas repair waits for OnNpcRepair,
 * when the worker is in position. Once the ring is full, OnDone informs the staff member and the
 * machine.
 */
#include "management/jobs/MachineSpots.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "foundation/base/MsgType.h"
#include "foundation/base/QuonTags.h"
#include "foundation/base/TimeManager.h"
#include "foundation/extend/QuonTransformExt.h"
#include "foundation/pool/ObjectPooler.h"
#include "management/facilities/Facilities.h"
#include "management/guide/FirstVisit.h"
#include "management/guide/GuideManager.h"
#include "management/player/PlayerConductor.h"
#include "management/slots/SlotBase.h"
#include "management/staff/SpotWorkers.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/world/CleanTimeWorldUI.h"

namespace pumvale {

namespace {

constexpr float AFTER_CAMERA_SECONDS = 1;
constexpr engine::Vec3 SPARKLE_OFFSET{0, 3, -2};
constexpr float RING_SHIFT = 1.6f;
constexpr float RING_RETURN_SECONDS = 0.33f;

} // namespace

void MachineSpot::Describe(engine::Fields& field) {
    WorkSpot::Describe(field);
    field.Required("facilities", _facilities);
}

void MachineSpot::OnWake() {
    WorkSpot::OnWake();
    MsgType::STAFF_LEVEL_UP += {this, &MachineSpot::OnStaffLevelUp};
}

void MachineSpot::Report(bool isWaitCamera) {
    isBooking = false;
    // Posted before any wait for the camera, which delays only the trigger.
    PostJob();
    if (isWaitCamera)
        MsgType::IDLE_CAMERA += {this, &MachineSpot::OnIdleCamera};
    else
        OpenForWork();
}

void MachineSpot::OnIdleCamera() {
    // Serves one report; if it stayed subscribed, every later camera message would schedule
    // another opening.
    MsgType::IDLE_CAMERA -= {this, &MachineSpot::OnIdleCamera};
    TimeManager::Add(AFTER_CAMERA_SECONDS, {this, &MachineSpot::OpenForWork});
}

Conductor* MachineSpot::Candidate(const engine::Collider& other) const {
    if (other.tag() != _staffTag) return WorkSpot::Candidate(other);
    // Staff walking past on the way to another machine must not take this job, so the spot they
    // are assigned to has to be this one.
    const auto* staff = other.object().GetComponentInParent<SpotWorker>();
    return staff && staff->spot() == this ? other.GetComponent<Conductor>() : nullptr;
}

bool MachineSpot::IsWorthRetrying(const engine::Collider& other) const {
    // Replaces the base rule, so a player who comes with goods in hand is not retried and has to
    // enter again.
    return other.tag() == _staffTag;
}

void MachineSpot::OnStaffLevelUp(Conductor& conductor) {
    // A worker still getting into position has no running ring to change; StartWork reads the new
    // efficiency later.
    if (&conductor == _conductor && conductor.onWork()) _uiClean->ChangeCD(conductor.GetWorkEfficiency(workType()));
}

void MachineSpot::OnDone(Conductor& worker) {
    ObjectPooler::inst()->SpawnFromPool(ObjectPoolerTags::CLEAN).SetPosition(transform().position() + SPARKLE_OFFSET);
    if (auto* staff = worker.object().GetComponentInParent<NpcBase>()) staff->OnJobEnd();
}

void MachineSpot::MoveUI() {
    // A return still under way would go on pulling the ring back to 0.
    engine::Kill(_tlMove);
    QuonTransformExt::SetLocalX(_uiClean->transform(), _ringShift);
}

void MachineSpot::BackUIPos() {
    engine::Kill(_tlMove);
    _tlMove = engine::tween::MoveLocal(_uiClean->transform(), engine::tween::Axis::X, 0, RING_RETURN_SECONDS).SetEase(engine::Ease::Linear);
}

// The ring moves aside to -1.6 here and to 1.6 for repair, so the two go opposite ways.
CleanChecker::CleanChecker() : MachineSpot(QuonTags::CleanNpc, -RING_SHIFT) {}

void CleanChecker::Describe(engine::Fields& field) {
    MachineSpot::Describe(field);
    field("dirtyEnv", _dirtyEnv);
    field.Required("arryCleanTf", _workTfs);
}

engine::SceneObject& CleanChecker::GetCleanTf(const engine::SceneObject* tf) const {
    // Erases from a copy, to leave the spot's own positions whole. With three positions, one of
    // them given, the choice is between the other two.
    std::vector<Anchor> others = _workTfs;
    std::erase(others, tf);
    return others.empty() ? workTf() : *others[engine::Random::Range(0, static_cast<int>(others.size()))];
}

void CleanChecker::Dirty(bool isWaitCamera) {
    UpdateEvn(true);
    Report(isWaitCamera);
}

void CleanChecker::OpenForWork() {
    Open();
    // Set on opening rather than in Dirty, so the tutorial does not point at a spot that is still
    // waiting for the camera.
    if (GuideManager::IsPending(GUIDE_ID::CLEAN)) tfClearGuide = object();
}

void CleanChecker::OnWorkerTaken() {
    StartWork();
    if (GuideManager::IsPending(GUIDE_ID::CLEAN)) GuideManager::inst()->Prepare4NewGuide();
    ReportFirstVisit(FirstVisitStep::Clean);
}

void CleanChecker::OnDone(Conductor& worker) {
    UpdateEvn(false);
    MachineSpot::OnDone(worker);
    _facilities->OnClean();
    if (GuideManager::IsPending(GUIDE_ID::CLEAN)) {
        // The marker is shared by all cleaning spots, so it must not stay on this one after the
        // work.
        tfClearGuide = nullptr;
        GuideManager::inst()->FinishGuide(GUIDE_ID::CLEAN);
        SlotBase::UpdateGuiderSlot(GUIDE_ID::CLEAN);
    }
    AnalysticsUtil::CollectRoomClean(worker.isPlayer());
}

RepairChecker::RepairChecker() : MachineSpot(QuonTags::RepairNpc, RING_SHIFT) {}

void RepairChecker::Describe(engine::Fields& field) {
    MachineSpot::Describe(field);
    field.Required("arryRepairTf", _workTfs);
}

void RepairChecker::OnWorkerTaken() {
    // A repairman walks to the position by himself.
    if (auto* player = _conductor.As<PlayerConductor>()) player->Move2Sit(workTf(), {this, &RepairChecker::OnNpcRepair});
}

// Serves the player too, as the callback of Move2Sit in OnWorkerTaken.
void RepairChecker::OnNpcRepair() {
    // The worker may have been released on the way into position, and StartWork needs one.
    if (_conductor) StartWork();
}

void RepairChecker::ReleaseWorker() {
    // Comes before the base call, which clears the worker. CancelJob can lead here with none.
    if (_conductor) _conductor->LeaveSit(workTf());
    MachineSpot::ReleaseWorker();
}

void RepairChecker::OnDone(Conductor& worker) {
    MachineSpot::OnDone(worker);
    _facilities->OnRepairCompleted();
}

} // namespace pumvale
