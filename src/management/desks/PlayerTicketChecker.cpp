/*
 * Admits customers to one machine and holds it until the workout ends. A VIP without the player is
 * kept waiting while the seat is shown; when the player sits down, OnDuty runs and checking goes
 * on. `_customer` marks the machine as taken, from TouristCheckIn to OnFitnessEnd.
 */
#include "management/desks/PlayerTicketChecker.h"

#include "engine/base/Fields.h"
#include "foundation/base/MsgType.h"
#include "management/customers/Customer.h"
#include "management/desks/ConductorSit.h"
#include "management/guide/FirstVisit.h"
#include "services/analytics/AnalysticsUtil.h"

namespace pumvale {

void PlayerTicketChecker::Describe(engine::Fields& field) {
    TicketChecker::Describe(field);
    field.Required("sit", _sit);
}

void PlayerTicketChecker::Init(TicketGate& gate, Handler callback) {
    TicketChecker::Init(gate, std::move(callback));
    _closed = false;
}

void PlayerTicketChecker::OnDuty(float secCD) {
    _secCooldown = secCD;
    // Set before checking resumes, or the waiting VIP would be turned back to waiting.
    _hasPlayer = true;
    Cooldown();
}

void PlayerTicketChecker::Cooldown() {
    if (_customer)
        SetTrigger(false);
    else
        TicketChecker::Cooldown();
}

bool PlayerTicketChecker::isWaitingForPlayer() const {
    return _sit->object().activeSelf();
}

void PlayerTicketChecker::Check(Customer& customer) {
    if (!QueuesHere(customer)) return;
    if (!customer.isVip() || _hasPlayer) return TouristCheckIn(customer);

    customer.ShowTipsUI(Customer::TIP_WAITS_FOR_PLAYER);
    _sit->DisplaySit(true);
    AnalysticsUtil::CollectVipWait();
    ReportFirstVisit(FirstVisitStep::VipWaits);
    SetTrigger(false);
}

void PlayerTicketChecker::TouristCheckIn(Customer& customer) {
    // Must be set before Cooldown, which then switches the trigger off instead of preparing the
    // next check.
    _customer = customer;
    MsgType::CUSTOMER_FITNESS_END += {this, &PlayerTicketChecker::OnFitnessEnd};
    Cooldown();
    OnTicketChecked(customer);
    // Also takes a seated player off duty, so the next VIP has to wait for the player again.
    _sit->DisplaySit(false);
    customer.HideTipsUI();
}

void PlayerTicketChecker::OnFitnessEnd(engine::SceneObject& customer) {
    // The message comes for customers at all machines, so the others' are ignored.
    if (_customer && &_customer->object() != &customer) return;
    MsgType::CUSTOMER_FITNESS_END -= {this, &PlayerTicketChecker::OnFitnessEnd};
    _customer = nullptr;
    WakeUpAfter(_secCooldown);
}

} // namespace pumvale
