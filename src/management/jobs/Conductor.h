#pragma once

#include "engine/scene/Component.h"
#include "management/jobs/IInterrupt.h"

namespace engine {
class Animator;
}

namespace pumvale {

class CutTicketTimeUIProbe;
class Toolbox;

/// The working body of the player or a staff member: a child of theirs, with a collider. The player's and the ticket man's are tagged
/// "Conductor". Fields, all optional: `anmConductor`, `timerUI`, `toolbox`, `isPlayer`.
class Conductor : public engine::Component {
public:
    bool isPlayer() const { return _isPlayer; }
    bool onWork() const { return _interrupt.get() != nullptr; }

    virtual void Move2Sit(engine::SceneObject& seat);
    virtual void LeaveSit(engine::SceneObject& /*seat*/) {}
    virtual void PlayCutTicket();
    virtual void PlayWork(IInterrupt& job);
    virtual void StopWork(IInterrupt& job);
    virtual void OnDuty() {}
    virtual float GetWorkEfficiency(WorkType) const { return 0; }

    /// Tells its job that it has walked away.
    void InterruptWork();
    void DisPlayExcitation(bool isPlay);
    void BeLazy() {}

    void Describe(engine::Fields& field) override;

protected:
    bool _isPlayer = false;
    engine::Ref<IInterrupt> _interrupt;

private:
    void SetAnimBool(std::string_view name, bool value);
    void DisPlayWorkAnim(WorkType type, bool isPlay);
    void StopCutTickAnim() { SetAnimBool("isCut", false); }

    engine::Ref<engine::Animator> _anmConductor;
    engine::Ref<CutTicketTimeUIProbe> _timerUI;
    engine::Ref<Toolbox> _toolbox;
};

/// A staff member's working body.
class NpcConductor final : public Conductor {
public:
    float GetWorkEfficiency(WorkType type) const override;
};

} // namespace pumvale
