/*
 * Init ties the bubble to a customer, and OnUpdate then places it anew from that customer's world
 * position.
 */
#include "ui/game/UIDreamBubbleCom.h"

#include "foundation/extend/ExtendFunction.h"
#include "management/customers/Customer.h"

namespace pumvale::UI::Game {

void UIDreamBubbleCom::Init(Customer& customer) {
    _customer = customer;
    comPartIcon->muscleType->SetPage(customer.data().targetMuscleType);
    // Places the bubble before tlShow starts, not an update later.
    OnUpdate();
    tlShow->Play();
}

void UIDreamBubbleCom::OnUpdate() {
    if (_customer) SetPosition(ExtendFunction::WorldToUI(_customer->dreamBubblePos()));
}

} // namespace pumvale::UI::Game
