/*
 * Ties cleaners and repairers to one machine spot at a time. `GoToFitness` assigns the spot and
 * gives the place to walk to; the checks then ask the spot whether this worker's conductor is the
 * one it has accepted.
 */
#include "management/staff/SpotWorkers.h"

#include "management/jobs/Conductor.h"
#include "management/jobs/MachineSpots.h"

namespace pumvale {

bool SpotWorker::IsJobGone() const {
    return !_spot || !(_spot->needsWorker() || _spot->CheckCleaner(_conductor));
}

bool SpotWorker::IsAtWork() {
    if (_spot && _spot->CheckCleaner(_conductor)) return true;
    // The booking is released together with the spot, or the spot would stay booked by a worker
    // who has left it.
    if (MachineSpot* spot = std::exchange(_spot, nullptr)) spot->isBooking = false;
    return false;
}

CleanChecker* CleanerNPC::cleanChecker() const {
    return _spot.As<CleanChecker>();
}

engine::Vec3 CleanerNPC::GoToFitness(CleanChecker& spot) {
    _spot = spot;
    _cleanTf = spot.workTf();
    return spot.cleanPos();
}

engine::Vec3 CleanerNPC::GetCleanPos() {
    if (!_spot) return engine::Vec3(0);
    // The current place goes in and the result is kept, so each call carries on from the one
    // before.
    _cleanTf = cleanChecker()->GetCleanTf(_cleanTf);
    return _cleanTf->position();
}

RepairChecker* RepairNpc::repairChecker() const {
    return _spot.As<RepairChecker>();
}

engine::SceneObject& RepairNpc::GoToFitness(RepairChecker& spot) {
    _spot = spot;
    return spot.GetRepairTf();
}

engine::Vec3 RepairNpc::GetRepairPos() const {
    return _spot ? repairChecker()->repairPos() : engine::Vec3(0);
}

void RepairNpc::StartRepair() {
    if (_spot && repairChecker()->CheckRepairMan(_conductor)) repairChecker()->OnNpcRepair();
}

} // namespace pumvale
