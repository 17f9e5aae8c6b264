#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Instances.h"
#include "management/Anchor.h"

namespace pumvale {

class Conductor;
class TicketChecker;

/// A seat that puts a conductor on duty at a checker. Its object carries a trigger, and faces the way the worker is to face.
/// Fields: `checker`, `conductor` (optional: on duty from the start).
class ConductorSitBase : public engine::Component {
public:
    void OnDuty(Conductor& conductor);
    void LeaveDuty();
    void OnTicketCut();
    void WakeUp();

    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override { WakeUp(); }
    void OnUpdate() override;
    /// The conductor whose collider this is, if the seat is free.
    Conductor* Newcomer(const engine::Collider& other) const;
    bool IsOccupant(const engine::Collider& other) const;

    engine::Ref<TicketChecker> _checker;
    engine::Ref<Conductor> _conductor;
};

/// The seat at a machine, shown while a VIP waits there for the player.
class ConductorSit final : public ConductorSitBase, public engine::Instances<ConductorSit> {
public:
    /// The seat that the tutorial points at.
    static inline Anchor tfSit;

    void DisplaySit(bool isShow);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void StopFollowGuide();
};

} // namespace pumvale
