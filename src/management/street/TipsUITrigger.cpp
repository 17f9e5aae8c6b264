/*
 * Follows one customer at a time: entering picks it, each update raises or lowers its tip, and
 * leaving lowers the tip and lets go.
 */
#include "management/street/TipsUITrigger.h"

#include "engine/physics/Collider.h"
#include "foundation/base/QuonTags.h"
#include "management/customers/Customer.h"
#include "management/gym/GymManager.h"

namespace pumvale {

void TipsUITrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != QuonTags::Customer) return;
    // Takes the tip off the previous customer, so it must come before `_customer` is replaced.
    ShowTip(false);
    _customer = other.GetComponent<Customer>();
    _customer->CheckVipCustomer();
}

void TipsUITrigger::OnTriggerExit(engine::Collider& other) {
    // A customer that has already been replaced may leave late, and must not drop the newer one.
    if (!_customer || &_customer->object() != &other.object()) return;
    ShowTip(false);
    _customer = nullptr;
}

void TipsUITrigger::OnUpdate() {
    // The one who has just been given the last machine is still here for a moment.
    if (_customer) ShowTip(GymManager::inst()->isFull() && !_customer->hasTicketChecked());
}

void TipsUITrigger::ShowTip(bool isShow) {
    // Only a change reaches the customer, so OnUpdate can call this each time.
    if (std::exchange(_isShow, isShow) == isShow || !_customer) return;
    if (isShow)
        _customer->ShowTipsUI(Customer::TIP_GYM_IS_FULL);
    else
        _customer->HideTipsUI();
}

} // namespace pumvale
