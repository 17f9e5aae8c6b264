#include "management/facilities/FitnessFacilities.h"
#include "management/gym/GymManager.h"
#include "management/jobs/MachineSpots.h"
#include "management/staff/SpotWorkers.h"
#include "management/tasks/CharacterTask.h"
#include "management/tasks/TaskLists.h"

#include <functional>

namespace pumvale {

namespace {

/// Falls asleep if it is tired.
class CheckSleep final : public CharacterTask<NpcBase> {
    TaskStatus OnUpdate() override {
        if (self().IsSleep()) self().OnSleep();
        return TaskStatus::Success;
    }
};

/// Finds the place to rest, unless there is work.
class RestAreaPoser final : public CharacterTask<NpcBase> {
    void Describe(engine::Fields& field) override {
        field("posInWaiting", _posInWaiting);
        field("facingInWaiting", _facingInWaiting);
    }

    TaskStatus OnUpdate() override {
        const engine::SceneObject* place = self().GetRestPosTf();
        if (!place) return TaskStatus::Failure;
        _posInWaiting.Set(place->position());
        _facingInWaiting.Set(place->forward());
        return TaskStatus::Success;
    }

    SharedVec3 _posInWaiting, _facingInWaiting;
};

/// Books the machine that `apply` finds for the worker, unless the worker already has a spot or is tired, and stores where to go.
template <class Worker, class Target, auto apply, auto spotOf>
class SpotPicker : public CharacterTask<Worker> {
    TaskStatus OnUpdate() override {
        Worker& worker = this->self();
        if (worker.spot()) return TaskStatus::Success;
        const FitnessFacilities* machine = worker.IsSleep() ? nullptr : std::invoke(apply, *GymManager::inst(), worker);
        if (!machine) return TaskStatus::Failure;
        auto& spot = *std::invoke(spotOf, machine);
        spot.isBooking = true;
        _target.Set(worker.GoToFitness(spot));
        return TaskStatus::Success;
    }

protected:
    Target _target;
};

/// Books the nearest dirty machine.
class DirtyFitnessPicker final
    : public SpotPicker<CleanerNPC, SharedVec3, &GymManager::ApplyDirtyFitnessFacilities, &Facilities::cleanChecker> {
    void Describe(engine::Fields& field) override { field("cleanPos", _target); }
};

/// Walks to the dirt, or until someone else has seen to it.
class MoveToClean final : public WalkTask<CleanerNPC> {
    TaskStatus OnUpdate() override { return HasArrived() || self().CheckClean() ? TaskStatus::Success : WalkOn(); }
};

/// Mops from one work position to the next.
class EnjoyClean final : public WalkTask<CleanerNPC> {
    TaskStatus OnUpdate() override {
        if (!self().IsOnClean()) return TaskStatus::Success;
        if (HasArrived()) _targetPosition.Set(self().GetCleanPos());
        return WalkOn();
    }
};

/// Books the nearest broken machine.
class RepairFitnessPicker final
    : public SpotPicker<RepairNpc, engine::SharedObject, &GymManager::ApplyRepairFitnessFacilities, &Facilities::repairChecker> {
    void Describe(engine::Fields& field) override { field("target", _target); }
};

/// Walks to the broken machine and starts on it, unless someone else has.
class MoveToRepair final : public WalkTask<RepairNpc> {
    TaskStatus OnUpdate() override {
        if (!HasArrived()) return self().CheckRepair() ? TaskStatus::Success : WalkOn();
        owner().SetRotation(engine::LookRotation(_target.value()->forward()));
        self().StartRepair();
        return TaskStatus::Success;
    }
};

/// Stays until the repair is done.
class EnjoyRepair final : public WalkTask<RepairNpc> {
    TaskStatus OnUpdate() override { return self().IsOnRepair() ? WalkOn() : TaskStatus::Success; }
};

} // namespace

void RegisterStaffTasks() {
    engine::Task::Register<CheckSleep, RestAreaPoser, DirtyFitnessPicker, MoveToClean, EnjoyClean>();
    engine::Task::Register<RepairFitnessPicker, MoveToRepair, EnjoyRepair>();
}

} // namespace pumvale
