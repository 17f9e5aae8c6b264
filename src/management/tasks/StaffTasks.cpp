#include "management/facilities/FitnessFacilities.h"
#include "management/gym/GymManager.h"
#include "management/jobs/MachineSpots.h"
#include "management/staff/SpotWorkers.h"
#include "management/tasks/CharacterTask.h"
#include "management/tasks/TaskLists.h"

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

/// Books the nearest dirty machine.
class DirtyFitnessPicker final : public CharacterTask<CleanerNPC> {
    void Describe(engine::Fields& field) override { field("cleanPos", _cleanPos); }

    TaskStatus OnUpdate() override {
        if (self().spot()) return TaskStatus::Success;
        const FitnessFacilities* machine = self().IsSleep() ? nullptr : GymManager::inst()->ApplyDirtyFitnessFacilities(self());
        if (!machine) return TaskStatus::Failure;
        machine->cleanChecker()->isBooking = true;
        _cleanPos.Set(self().GoToFitness(*machine->cleanChecker()));
        return TaskStatus::Success;
    }

    SharedVec3 _cleanPos;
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
class RepairFitnessPicker final : public CharacterTask<RepairNpc> {
    void Describe(engine::Fields& field) override { field("target", _target); }

    TaskStatus OnUpdate() override {
        if (self().spot()) return TaskStatus::Success;
        const FitnessFacilities* machine = self().IsSleep() ? nullptr : GymManager::inst()->ApplyRepairFitnessFacilities(self());
        if (!machine) return TaskStatus::Failure;
        machine->repairChecker()->isBooking = true;
        _target.Set(self().GoToFitness(*machine->repairChecker()));
        return TaskStatus::Success;
    }

    engine::SharedObject _target;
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
