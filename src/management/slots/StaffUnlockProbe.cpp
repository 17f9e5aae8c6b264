/*
 * Opens the hiring window when the right character steps on the pad, and runs the owner's callback
 * once that slot is unlocked. `InitProbe` supplies the record that is handed to the window and
 * later compared with the one in the unlock message.
 */
#include "management/slots/StaffUnlockProbe.h"

#include "core/state/GameManager.h"
#include "engine/physics/Collider.h"
#include "foundation/base/MsgType.h"
#include "foundation/ui/WindowManager.h"
#include "management/slots/SlotUnlockerProbe.h"
#include "ui/WindowId.h"
#include "ui/world/IInvestUI.h"

namespace pumvale {

void StaffUnlockProbe::Describe(engine::Fields& field) {
    field("type", _type);
}

void StaffUnlockProbe::InitProbe(const RidesSlotInfo& info, engine::Action OnUnlocked) {
    _info = info;
    _calleeUnlock = std::move(OnUnlocked);
    _inst = GameManager::inst()->FetchRidesInst(info.numSlot);
    if (IInvestUI* widget = InvestUIOf(object())) widget->InitUIType(static_cast<int>(_type));
}

void StaffUnlockProbe::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != QuonTags::CFO || !_inst) return;
    WindowManager::Open(WindowId::STAFF_UNLOCK, _info.cost, _inst);
    // Removing the handler before adding it leaves a single subscription however often the pad is
    // entered; otherwise one hire would run the callback several times.
    MsgType::RIDES_UNLOCKED -= {this, &StaffUnlockProbe::OnRidesUnlocked};
    MsgType::RIDES_UNLOCKED += {this, &StaffUnlockProbe::OnRidesUnlocked};
}

void StaffUnlockProbe::OnRidesUnlocked(RidesInst& inst) {
    // The message goes out for other slots too, so the record's address tells whether it is this
    // one.
    if (&inst == _inst) _calleeUnlock();
}

} // namespace pumvale
