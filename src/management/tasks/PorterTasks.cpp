/*
 * Runs a porter's round: take on a stand, load at a shelf, deliver from stand to stand and bring
 * leftovers back to a shelf. The progress of the round lives in the PorterNPC, as its stand, its
 * shelf and its stack, and the tasks read it afresh on each update. The Take helpers both search
 * for a target and assign it to the porter, so calling one is more than a question. The walking
 * tasks leave the round through EndRound.
 */
#include "management/gym/GymManager.h"
#include "management/items/ItemFacilities.h"
#include "management/items/ItemStorage.h"
#include "management/player/GoodsStacker.h"
#include "management/staff/PorterNPC.h"
#include "management/tasks/CharacterTask.h"
#include "management/tasks/TaskLists.h"

namespace pumvale {

namespace {

// Each of these tells whether the porter found one.

bool TakeStand(PorterNPC& porter) {
    ItemFacilities* stand = GymManager::inst()->ApplyDrinkFacilities(porter);
    if (stand) porter.SetitemFacilities(*stand);
    return stand;
}

bool TakeShelfWithItems(PorterNPC& porter) {
    ItemStorage* shelf = GymManager::inst()->ApplyCarry(porter.itemType());
    // False stands for loading from the shelf; TakeShelfWithRoom passes true for putting items
    // back.
    if (shelf) porter.OnMoveToPorter(*shelf, false);
    return shelf;
}

bool TakeShelfWithRoom(PorterNPC& porter) {
    ItemStorage* shelf = porter.itemStorage();
    // The current shelf is kept while it has room, so the porter does not hop between shelves from
    // one update to the next.
    if (!shelf || shelf->isFullyLoaded()) shelf = GymManager::inst()->ApplyStore(porter.itemType());
    // Needed for a new shelf, and also for the same one while CanStok() is off, as
    // MoveToDrinkFacilitie leaves it. Otherwise the call is skipped, because GetWater comes
    // through here on each update.
    if (shelf && (shelf != porter.itemStorage() || !porter.stacker().CanStok())) porter.OnMoveToPorter(*shelf, true);
    return shelf;
}

TaskStatus EndRound(PorterNPC& porter, TaskStatus status) {
    porter.StopPorter();
    return status;
}

/// Takes on a stand that needs filling.
class PorterWaterPicker final : public CharacterTask<PorterNPC> {
    TaskStatus OnUpdate() override {
        // A porter that already has a stand carries on even when tired; sleep is checked only
        // before taking a new one.
        if (self().itemFacilities()) return TaskStatus::Success;
        if (self().IsSleep() || !TakeStand(self())) return TaskStatus::Failure;
        self().OnJobEnd();
        return TaskStatus::Success;
    }
};

/// Finds a shelf to load from.
class IsWaterToCarry final : public CharacterTask<PorterNPC> {
    void Describe(engine::Fields& field) override { field("porterPos", _porterPos); }

    TaskStatus OnUpdate() override {
        if (!self().itemStorage() && !TakeShelfWithItems(self())) return TaskStatus::Failure;
        _porterPos.Set(self().itemStorage()->pickupPos().position());
        return TaskStatus::Success;
    }

    SharedVec3 _porterPos;
};

/// Walks to the shelf, and stays until it carries enough.
class MoveToCarryWater final : public WalkTask<PorterNPC> {
    void Describe(engine::Fields& field) override {
        TargetTask::Describe(field);
        field("posInDrinkBuy", _posInDrinkBuy);
    }

    TaskStatus OnUpdate() override {
        PorterNPC& porter = self();
        // Tested first, so a porter that carries enough moves on even if its shelf has run empty
        // by then.
        if (porter.OnPorter()) {
            _posInDrinkBuy.Set(porter.itemFacilities()->tfRestock().position());
            return TaskStatus::Success;
        }
        // No other stand is tried here, unlike during delivery: the round simply ends.
        if (porter.CheckPorter()) return EndRound(porter, TaskStatus::Failure);
        // A shelf that runs empty is swapped for another one on the way, which is why the target
        // is set again below.
        if (!porter.itemStorage()->hasItem() && !TakeShelfWithItems(porter)) return EndRound(porter, TaskStatus::Failure);
        _targetPosition.Set(porter.itemStorage()->pickupPos().position());
        return WalkOn();
    }

    SharedVec3 _posInDrinkBuy;
};

/// Takes what it carries from stand to stand. It fails when it has items left that no stand needs.
class MoveToDrinkFacilitie final : public WalkTask<PorterNPC> {
    TaskStatus OnUpdate() override {
        PorterNPC& porter = self();
        if (!porter.stacker().hasItem()) return EndRound(porter, TaskStatus::Success);
        // A new stand is sought only once CheckPorter() holds for the current one. If one is
        // found, the walk turns to it in this same update.
        if (porter.CheckPorter() && !TakeStand(porter)) return EndRound(porter, TaskStatus::Failure);
        porter.stacker().SetCanStok(false);
        _targetPosition.Set(porter.itemFacilities()->tfRestock().position());
        return WalkOn();
    }
};

/// Finds a shelf for the items that are left over.
class EnjoyPorter final : public CharacterTask<PorterNPC> {
    // The stack is tested first, so a porter with empty hands is not assigned a shelf.
    TaskStatus OnUpdate() override { return SuccessIf(self().stacker().hasItem() && TakeShelfWithRoom(self())); }
};

/// Takes those items back.
class GetWater final : public WalkTask<PorterNPC> {
    TaskStatus OnUpdate() override {
        PorterNPC& porter = self();
        if (!porter.stacker().hasItem()) return EndRound(porter, TaskStatus::Success);
        // Repeated on each update, so a shelf that fills up during the walk is replaced and the
        // target moves with it.
        if (!TakeShelfWithRoom(porter)) return EndRound(porter, TaskStatus::Failure);
        _targetPosition.Set(porter.itemStorage()->pickupPos().position());
        return WalkOn();
    }
};

} // namespace

void RegisterPorterTasks() {
    // A new porter task must be added here before a tree can use it.
    engine::Task::Register<PorterWaterPicker, IsWaterToCarry, MoveToCarryWater, MoveToDrinkFacilitie, EnjoyPorter, GetWater>();
}

} // namespace pumvale
