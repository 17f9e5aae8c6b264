/*
 * Gives behaviour trees the steps of a customer's visit: waiting, choosing a facility, queueing,
 * entering, training and moving on. The tasks keep little state of their own. They read and change
 * the Customer, and hand out positions through shared fields that a walking task such as
 * SmartPosSeek can take as its target. While facilitiesDesired() is null, FitnessPicker may choose
 * the next stop, and Toured() is called when a stop is over.
 */
#include "foundation/extend/Vectors.h"
#include "management/customers/Customer.h"
#include "management/desks/FiniteQueuer.h"
#include "management/facilities/Facilities.h"
#include "management/gym/GymManager.h"
#include "management/tasks/CharacterTask.h"
#include "management/tasks/TaskLists.h"

namespace pumvale {

namespace {

using CustomerTask = CharacterTask<Customer>;

/// Finds a place to wait, unless the customer is heading somewhere.
class WaitingAreaPoser final : public CustomerTask {
    void Describe(engine::Fields& field) override { field("posInWaiting", _posInWaiting); }

    TaskStatus OnUpdate() override {
        // Being hurt overrides the facility: such a customer succeeds here and waits where it
        // stands, even with a facility still set.
        if (!self().isHurt() && self().facilitiesDesired()) return TaskStatus::Failure;
        _posInWaiting.Set(self().isHurt() ? owner().position() : GymManager::inst()->ApplyWaitingPos(self()));
        return TaskStatus::Success;
    }

    SharedVec3 _posInWaiting;
};

/// Joins the queue of the next facility of the visit.
class FitnessPicker final : public CustomerTask {
    TaskStatus OnUpdate() override {
        if (!self().facilitiesDesired() && !self().isHurt())
            if (Facilities* next = GymManager::inst()->Apply(self())) self().GoToFitness(*next);
        // Read after the attempt, so it also covers a facility taken on in this same update. A
        // hurt customer that already had one succeeds too.
        return SuccessIf(self().facilitiesDesired());
    }
};

/// Finds the customer's place in its queue.
class QueuePoser final : public CustomerTask {
    void Describe(engine::Fields& field) override {
        field("posInQueue", _posInQueue);
        field("facingInQueue", _facingInQueue);
    }

    TaskStatus OnUpdate() override {
        const engine::SceneObject* place = self().queue() ? self().queue()->FetchPos(owner()) : nullptr;
        if (!place) return TaskStatus::Failure;
        _posInQueue.Set(QuonVector3Ext::Flat(place->position()));
        _facingInQueue.Set(place->forward());
        return TaskStatus::Success;
    }

    SharedVec3 _posInQueue, _facingInQueue;
};

/// Once the ticket is checked, finds the way in.
class HasCheckIn final : public CustomerTask {
    void Describe(engine::Fields& field) override { field("pos2Join", _pos2Join); }

    TaskStatus OnUpdate() override {
        if (!self().hasTicketChecked()) return TaskStatus::Failure;
        const Facilities* facilities = self().facilitiesDesired();
        // Without a facility, the way in is one forward vector ahead: a customer at (2, 0, 3) that
        // faces (0, 0, 1) gets (2, 0, 4).
        _pos2Join.Set(facilities ? facilities->ApplyEnterPos() : owner().position() + owner().forward());
        return TaskStatus::Success;
    }

    SharedVec3 _pos2Join;
};

/// Has done with anything but a machine as soon as the ticket is checked.
class IgnoreFacilities final : public CustomerTask {
    TaskStatus OnUpdate() override {
        const Facilities* facilities = self().facilitiesDesired();
        // A null facility passes this test too, so a checked customer without one is also marked
        // as toured.
        if (!self().hasTicketChecked() || (facilities && facilities->facilitieType() == FacilitieType::Fitness)) return TaskStatus::Failure;
        self().Toured();
        return TaskStatus::Success;
    }
};

/// Trains.
class EnjoyFitness final : public CustomerTask {
    void Describe(engine::Fields& field) override { field("posExit", _posExit); }
    void OnStart() override { self().EnjoyIn(); }

    TaskStatus OnUpdate() override {
        if (self().isEnjoyRides()) return TaskStatus::Running;
        // Without a facility `_posExit` keeps its former value, but the customer still counts as
        // toured.
        if (const Facilities* facilities = self().facilitiesDesired()) _posExit.Set(facilities->ApplyExitPos());
        self().Toured();
        return TaskStatus::Success;
    }

    SharedVec3 _posExit;
};

/// Walks to `targetPosition`, and asks for a path only when that has changed.
class SmartPosSeek final : public engine::MoveTask {
    void Describe(engine::Fields& field) override {
        MoveTask::Describe(field);
        field("targetPosition", _targetPosition);
    }

    void OnStart() override {
        MoveTask::OnStart();
        // Forgets the last target, so that a restarted walk asks for a path even to the same
        // place.
        _cachedTarget.reset();
    }

    TaskStatus OnUpdate() override {
        SetDestination(_targetPosition.value());
        return HasArrived() ? TaskStatus::Success : TaskStatus::Running;
    }

    bool SetDestination(engine::Vec3 destination) override {
        constexpr float SAME_PLACE = 0.00001f;
        // The cache moves only when a path is asked for, so a slow drift of the target adds up
        // until it passes SAME_PLACE and is not missed. The false returned here means that no new
        // path was requested.
        if (_cachedTarget && glm::distance(destination, *_cachedTarget) < SAME_PLACE) return false;
        // Stored whatever the base call returns, so a request for the same place is not repeated
        // on the next update.
        _cachedTarget = destination;
        return MoveTask::SetDestination(destination);
    }

    void Reset() override {
        _targetPosition.Set(engine::Vec3(0));
        _cachedTarget.reset();
    }

    SharedVec3 _targetPosition;
    std::optional<engine::Vec3> _cachedTarget;
};

} // namespace

void RegisterCustomerTasks() {
    // A new task has to join this list before a tree can name it.
    engine::Task::Register<WaitingAreaPoser, FitnessPicker, QueuePoser, HasCheckIn, IgnoreFacilities, EnjoyFitness, SmartPosSeek>();
}

} // namespace pumvale
