#pragma once

#include "engine/scene/Component.h"
#include "management/Anchor.h"

namespace pumvale {

class CleanChecker;
class Customer;
class RepairChecker;
class RoomControl;
class TicketGate;

enum class FacilitieType { Gate, Out, Fitness, Item };

/// A place that customers walk to. As it stands, it is the entrance (`idx` 0). Its object lies within 5 units of its desks.
///
/// Fields: `idx` (its slot), `facilitieType` (machines and stands know theirs), `arrTicketGates`, and where they apply `roomControl`,
/// `cleanChecker`, `repairChecker`, `tfEnter` and `tfExit` (on open floor).
class Facilities : public engine::Component {
public:
    int idx() const { return _idx; }
    FacilitieType facilitieType() const { return _facilitieType; }
    CleanChecker* cleanChecker() const { return _cleanChecker; }
    RepairChecker* repairChecker() const { return _repairChecker; }
    /// Built, and shown.
    bool isActive() const { return object().activeInHierarchy(); }

    virtual int ticketPrice() const;
    virtual void InitState() {}
    /// The first desk that takes another customer, or null.
    virtual TicketGate* ApplyJoinIn() const;
    virtual bool CanJoinIn(const Customer&) const { return HasFreePosInGates(); }
    virtual bool HasFreePosInGates() const { return ApplyJoinIn() != nullptr; }
    virtual void UnLockFacilities();
    virtual void FacilitiesLevelUp();
    virtual void OnDirty() {}
    virtual void OnClean() {}
    virtual void OnBad() {}
    virtual void OnRepairCompleted() {}
    /// The room's camera anchor, moved along z to be level with this facility.
    virtual engine::SceneObject& GetLvUpCameraTf();

    engine::Vec3 ApplyEnterPos() const;
    engine::Vec3 ApplyExitPos() const;

    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;

    int _idx = 0;
    FacilitieType _facilitieType = FacilitieType::Gate;
    std::vector<engine::Ref<TicketGate>> _arrTicketGates;
    engine::Ref<RoomControl> _roomControl;
    engine::Ref<CleanChecker> _cleanChecker;
    engine::Ref<RepairChecker> _repairChecker;
    Anchor _tfEnter, _tfExit;
};

/// Marks a facility's trigger.
class FacilitiesTrigger final : public engine::Component {};

} // namespace pumvale
