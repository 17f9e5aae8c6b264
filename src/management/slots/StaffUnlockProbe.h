#pragma once

#include "engine/scene/Component.h"
#include "management/slots/Investment.h"
#include "management/staff/StaffType.h"

namespace pumvale {

struct RidesInst;

/// A pad that opens the hiring window. It is built as a `SlotUnlockerProbe` is. Field: `type`.
class StaffUnlockProbe final : public engine::Component, public IUnlockProbe {
public:
    void InitProbe(const RidesSlotInfo& info, engine::Action OnUnlocked) override;

    void Describe(engine::Fields& field) override;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnRidesUnlocked(RidesInst& inst);

    StaffType _type = StaffType::TicketMan;
    RidesSlotInfo _info;
    engine::Action _calleeUnlock;
    engine::Ref<RidesInst> _inst;
};

} // namespace pumvale
