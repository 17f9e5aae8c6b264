/*
 * Answers the questions that the tutorial's tree asks about the game. Each task reads the managers
 * or static state afresh in OnUpdate and ends at once with success or failure; none of them keeps
 * running. Several also store what they found, such as a place, a slot or a pile, in shared fields
 * for later tasks, and those fields are only meaningful after a success. DeliveryCompleted also
 * changes progress, by finishing its step.
 */
#include "core/state/GameManager.h"
#include "management/customers/CustomerManager.h"
#include "management/desks/ConductorSit.h"
#include "management/guide/Chores.h"
#include "management/gym/GymManager.h"
#include "management/items/ItemStorage.h"
#include "management/jobs/MachineSpots.h"
#include "management/money/MoneyItem.h"
#include "management/money/MoneyMatrix.h"
#include "management/player/GoodsStacker.h"
#include "management/player/PlayerConductor.h"
#include "management/player/PlayerControl.h"
#include "management/slots/SlotBase.h"
#include "management/tasks/GuideTask.h"
#include "management/tasks/TaskLists.h"

namespace pumvale {

namespace {

/// The step is done, or with `reverse` it is not.
class HasGuided final : public StepTask {
    void Describe(engine::Fields& field) override {
        StepTask::Describe(field);
        field("reverse", _reverse);
    }

    // With `reverse` the result flips: a finished step gives true != true and fails, an unfinished
    // one gives false != true and succeeds.
    TaskStatus OnUpdate() override { return SuccessIf(guide().HasFinished(_guideId.value()) != _reverse); }

    bool _reverse = false;
};

// NotEqualTo follows as 3, so an entry put in before it would shift the number for whatever stores
// it.
enum class Comparison { EqualTo = 2, NotEqualTo };

/// Compares two steps.
class GuideIdComparison final : public GuideTask {
    void Describe(engine::Fields& field) override {
        field("operation", _operation);
        field("guideID1", _guideID1);
        field("guideID2", _guideID2);
    }

    TaskStatus OnUpdate() override {
        // The two ids are first turned into the operator that holds for them, which is then
        // matched with the one asked for. Ids that differ give NotEqualTo, so a task set to
        // EqualTo fails.
        return SuccessIf(_operation == (_guideID1.value() == _guideID2.value() ? Comparison::EqualTo : Comparison::NotEqualTo));
    }

    Comparison _operation = Comparison::EqualTo;
    SharedGuideID _guideID1, _guideID2;
};

/// Finishes the step once the player's hands are empty.
class DeliveryCompleted final : public StepTask {
    TaskStatus OnUpdate() override {
        // Empty hands are all it looks at, so a player who has not picked anything up yet finishes
        // the step as well. The tree should ask only once there is something to deliver.
        if (PlayerControl::inst()->stacker().hasItem()) return TaskStatus::Failure;
        guide().FinishGuide(_guideId.value());
        return TaskStatus::Success;
    }
};

/// Nothing else holds the player's attention.
class InGuideEnvironment final : public GuideTask {
    TaskStatus OnUpdate() override { return SuccessIf(GameManager::isFreeInIlde()); }
};

/// At least a note lies in that pile.
class HasMoney final : public GuideTask {
    void Describe(engine::Fields& field) override { field("moneyHubID", _moneyHubID); }
    // The threshold is the value of one note, so a smaller amount counts as no money.
    TaskStatus OnUpdate() override { return SuccessIf(GameManager::inst()->GetMoneyInHub(_moneyHubID) >= MoneyItem::MONEY_VALUE); }

    MoneyHubID _moneyHubID = MoneyHubID::GATE;
};

/// A task about the slot `ridesId`.
class SlotTask : public GuideTask {
protected:
    // A subclass with fields of its own must call this as well, or its `ridesId` cannot be set
    // from a tree.
    void Describe(engine::Fields& field) override { field("ridesId", _ridesId); }

    engine::Shared<int> _ridesId;
};

/// The slot is unlocked.
class HasUnlockedRides final : public SlotTask {
    TaskStatus OnUpdate() override { return SuccessIf(GameManager::inst()->HasRidesUnlocked(_ridesId.value())); }
};

/// Finds the lowest slot whose pad has just shown.
class HasUnlockGuider final : public GuideTask {
    void Describe(engine::Fields& field) override { field("ridesIdx", _ridesIdx); }

    TaskStatus OnUpdate() override {
        // -1 means that no pad is waiting. `_ridesIdx` then keeps its former value.
        if (SlotBase::guiderUnlockIdx == -1) return TaskStatus::Failure;
        _ridesIdx.Set(SlotBase::guiderUnlockIdx);
        return TaskStatus::Success;
    }

    engine::Shared<int> _ridesIdx;
};

/// The player can pay for the slot in full.
class CanUnlockRides final : public SlotTask {
    void Describe(engine::Fields& field) override {
        SlotTask::Describe(field);
        field("targetTf", _targetTf);
        field("isUnlock", _isUnlock);
    }

    TaskStatus OnUpdate() override {
        if (!SlotBase::CanFullPayRides(_ridesId.value())) return TaskStatus::Failure;
        // `guiderTf` is static and is not looked up by `_ridesId`, so `isUnlock` suits a tree that
        // asks about the slot this place belongs to. When it is off, `_targetTf` is left alone.
        if (_isUnlock) _targetTf.Set(SlotBase::guiderTf);
        return TaskStatus::Success;
    }

    engine::SharedObject _targetTf;
    bool _isUnlock = false;
};

/// Finds a pile with which the player could.
class CanUnlockRidesAfterPickUpMoney final : public SlotTask {
    void Describe(engine::Fields& field) override {
        SlotTask::Describe(field);
        field("targetMoneyMatrix", _targetMoneyMatrix);
        field("targetMoneyMatrixTransform", _targetMoneyMatrixTransform);
    }

    TaskStatus OnUpdate() override {
        // Widened to 64 bits before the subtraction. With a gap of 500 and 320 in hand, 180 is
        // missing. A player who has enough already gets zero or less, and then even an empty pile
        // will do.
        const std::int64_t missing = std::int64_t{SlotBase::SlotUnlockGap(_ridesId.value())} - GameManager::inst()->money();
        for (MoneyMatrix* pile : MoneyMatrix::GetAllMoneyMatrix()) {
            // Piles are not added up: two of 100 do not cover a missing 180. The first in the list
            // that is big enough wins, not the nearest or the biggest.
            if (pile->totalMoneyValue() < missing) continue;
            _targetMoneyMatrix.Set(pile);
            _targetMoneyMatrixTransform.Set(pile->object());
            return TaskStatus::Success;
        }
        return TaskStatus::Failure;
    }

    SharedMoneyMatrix _targetMoneyMatrix;
    engine::SharedObject _targetMoneyMatrixTransform;
};

/// The player carries a full stack.
class CanCarryItem final : public GuideTask {
    // Must stay above what a stack can hold, so that only a full one can pass the test.
    static constexpr int MORE_THAN_ANY_STACK = 999;

    TaskStatus OnUpdate() override { return SuccessIf(PlayerControl::inst()->stacker().OnPorter(MORE_THAN_ANY_STACK)); }
};

/// The player carries nothing, or nothing but `itemType`.
class CarriesNothingBut final : public GuideTask {
    void Describe(engine::Fields& field) override { field("itemType", _itemType); }

    TaskStatus OnUpdate() override {
        const GoodsStacker& load = PlayerControl::inst()->stacker();
        // An empty stack passes before its type is read, so whatever type it reports then plays no
        // part.
        return SuccessIf(!load.hasItem() || load.itemType() == _itemType.value());
    }

    SharedItemType _itemType;
};

/// Finds a shelf that holds such items.
class CanDeliverAfterPickUpItem final : public GuideTask {
    void Describe(engine::Fields& field) override {
        field("itemType", _itemType);
        field("targetItemStorageTransform", _targetItemStorageTransform);
    }

    TaskStatus OnUpdate() override {
        const ItemStorage* shelf = GymManager::inst()->ApplyCarry(_itemType.value());
        // A failed search leaves the earlier place in the target, unlike Find, which overwrites it
        // with null.
        if (shelf) _targetItemStorageTransform.Set(shelf->pickupPos());
        return SuccessIf(shelf);
    }

    SharedItemType _itemType;
    engine::SharedObject _targetItemStorageTransform;
};

/// Finds the first dirt.
class CheckCleanRoom final : public PlaceTask {
    // Find stores its argument even when it is null, so once there is no dirt the target is
    // cleared and the task fails.
    TaskStatus OnUpdate() override { return Find(CleanChecker::tfClearGuide); }
};

/// Finds the seat at which the first VIP waits.
class CheckHelpVip final : public PlaceTask {
    TaskStatus OnUpdate() override { return Find(ConductorSit::tfSit); }
};

/// Finds something useful for the player to do.
class FindChore final : public PlaceTask {
    void Describe(engine::Fields& field) override {
        PlaceTask::Describe(field);
        field("frontDesk", _frontDesk);
    }

    TaskStatus OnUpdate() override {
        const PlayerControl& player = *PlayerControl::inst();
        // A player who is at work gets no suggestion, and `_tlTarget` stays as it was.
        if (player.conductor().onWork()) return TaskStatus::Failure;
        // The order is the priority: goods, then sleeping staff, then the nearest job. All three
        // lookups run before the loop starts, so a hit on the first does not spare the others.
        for (engine::SceneObject* chore :
             {Chores::NextStopForGoods(), Chores::SleepingStaff(), Chores::NearestJob(player.transform().position())})
            if (chore) return Find(chore);
        // Reached when no chore was found. An unattended desk goes before money, and if
        // `_frontDesk` is unset the task then fails without trying the pile.
        return Find(Chores::IsDeskUnattended() ? _frontDesk.value().get() : Chores::BiggestPile());
    }

    engine::SharedObject _frontDesk;
};

/// There is a customer for the camera to follow.
class HasFollowGuideCustomer final : public GuideTask {
    // The manager may be absent, which counts as having no customer to follow.
    TaskStatus OnUpdate() override { return SuccessIf(CustomerManager::inst() && CustomerManager::inst()->followGuideManager); }
};

/// The camera has yet to show the newest pad.
class HasUnlockCameraGuided final : public GuideTask {
    // FinishUnlockCameraGuide sets this flag, after which the check fails until the flag is
    // cleared.
    TaskStatus OnUpdate() override { return SuccessIf(!guide().isUnlcokCamera); }
};

} // namespace

void RegisterGuideConditions() {
    // A condition that is not listed here cannot be named by a tree.
    engine::Task::Register<HasGuided, GuideIdComparison, DeliveryCompleted, InGuideEnvironment, HasMoney, HasUnlockedRides, HasUnlockGuider,
                           CanUnlockRides, CanUnlockRidesAfterPickUpMoney, CanCarryItem, CarriesNothingBut, CanDeliverAfterPickUpItem,
                           CheckCleanRoom, CheckHelpVip, FindChore, HasFollowGuideCustomer, HasUnlockCameraGuided>();
}

} // namespace pumvale
