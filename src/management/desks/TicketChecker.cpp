/*
 * Paces a desk by switching a trigger collider: it is off while a check time runs, and a timer
 * turns it on again. A customer touching it goes through Candidate to Check, which acts on two
 * contacts in turn. The first starts the check time, the next one after it fires OnTicketChecked,
 * provided the customer queues at this gate. Closing, stopping, levelling up and cooling each have
 * their own flag, and all four must be clear before a customer is accepted.
 */
#include "management/desks/TicketChecker.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Timers.h"
#include "foundation/base/QuonTags.h"
#include "management/customers/Customer.h"
#include "management/desks/TicketGate.h"
#include "management/gym/GymManager.h"

namespace pumvale {

namespace {
constexpr float FULL_GYM_RETRY_SECONDS = 1;
}

void TicketChecker::Describe(engine::Fields& field) {
    field("secCooldown", _secCooldown);
}

void TicketChecker::Init(TicketGate& gate, Handler callback) {
    _gateBelong2 = gate;
    OnTicketChecked += std::move(callback);
}

void TicketChecker::OnDuty(float secCD) {
    _closed = false;
    _secCooldown = secCD;
    // The trigger opens at once, with no check time first. `_closed` has to be cleared before this
    // call, because WakeUp returns early on a closed desk.
    WakeUp();
}

void TicketChecker::OffDuty() {
    _closed = true;
    OnWaitPlayer();
}

void TicketChecker::OnPlayerDuty() {
    _gateBelong2->OnPlayerEnter();
}

void TicketChecker::OnPlayerOffDuty() {
    _gateBelong2->OnPlayerExit();
}

void TicketChecker::OnStartTicketChecker() {
    _isStop = false;
    Cooldown();
}

void TicketChecker::OnLevelUpEnd() {
    _onLevelUp = false;
    Cooldown();
}

void TicketChecker::OnWaitPlayer() {
    SetTrigger(false);
    // Without this, a check time begun earlier would turn the trigger on again in the middle of
    // the wait.
    engine::ui::Timers::Remove({this, &TicketChecker::WakeUp});
}

void TicketChecker::OnWaitPlayerEnd() {
    // A desk that went off duty during the wait stays shut until OnDuty opens it.
    if (!_closed) WakeUpAfter(_secCooldown);
}

void TicketChecker::TicketCheckerSuccessful(const engine::Action& callback, bool isAdd) {
    if (isAdd)
        _onTicketCheckCD += callback;
    else
        _onTicketCheckCD -= callback;
}

void TicketChecker::Cooldown() {
    _isCooling = true;
    SetTrigger(false);
    _onTicketCheckCD();
    WakeUpAfter(_secCooldown);
}

void TicketChecker::WakeUpAfter(float seconds) {
    engine::ui::Timers::After(seconds, {this, &TicketChecker::WakeUp});
}

void TicketChecker::WakeUp() {
    if (_closed) return;
    _isCooling = false;
    SetTrigger(true);
}

void TicketChecker::SetTrigger(bool enabled) {
    engine::Ref(GetComponent<engine::Collider>())->SetEnabled(enabled);
}

Customer* TicketChecker::Candidate(const engine::Collider& other) const {
    if (_closed || _isCooling || _isStop || _onLevelUp || other.tag() != QuonTags::Customer) return nullptr;
    return other.GetComponent<Customer>();
}

bool TicketChecker::QueuesHere(const Customer& customer) const {
    return customer.isDesiredGate(*_gateBelong2);
}

void TicketChecker::OnTriggerEnter(engine::Collider& other) {
    if (Customer* customer = Candidate(other)) Check(*customer);
}

void TicketChecker::OnTriggerStay(engine::Collider& other) {
    // One who found no machine, or who stood here before joining the queue, would otherwise never enter again.
    if (Customer* customer = Candidate(other); customer && QueuesHere(*customer)) Check(*customer);
}

void TicketChecker::Check(Customer& customer) {
    if (GymManager::inst()->isFull()) {
        // `_flagCool` is left as it was, so a customer who has already had the check time doesn't
        // have to serve it again once there is room.
        SetTrigger(false);
        WakeUpAfter(FULL_GYM_RETRY_SECONDS);
    } else if (!std::exchange(_flagCool, true)) {
        // With a check time of 3 seconds, a customer arriving at 0 sets `_flagCool` and turns the
        // trigger off. At 3 the trigger returns, the flag is found set, and the same contact now
        // leads to TouristCheckIn.
        Cooldown();
    } else if (QueuesHere(customer)) {
        TouristCheckIn(customer);
    }
}

void TicketChecker::TouristCheckIn(Customer& customer) {
    OnTicketChecked(customer);
    // Cleared even if the handler could not place the customer, so the next contact starts a new
    // check time.
    _flagCool = false;
}

} // namespace pumvale
