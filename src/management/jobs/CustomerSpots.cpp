/*
 * Posts the jobs of curing a hurt customer and calming a quarrel in a queue, and ends the trouble
 * in OnDone once WorkSpot has run the work.
 */
#include "management/jobs/CustomerSpots.h"

#include "engine/base/Fields.h"
#include "management/customers/Customer.h"
#include "management/desks/FiniteQueuer.h"

namespace pumvale {

void CureCheck::OnHurt() {
    // Must precede Open, which leaves the trigger off when no job is posted.
    PostJob();
    Open();
}

void CureCheck::OnDone(Conductor&) {
    engine::Ref(object().GetComponentInParent<Customer>())->OnCure();
}

void MediateCheck::Describe(engine::Fields& field) {
    WorkSpot::Describe(field);
    field.Required("queue", _queue);
}

void MediateCheck::OnWake() {
    WorkSpot::OnWake();
    _inst = this;
}

bool MediateCheck::BlockageQueue() {
    // Places count from 0, so 4 and 5 are the fifth and sixth.
    constexpr int FIRST_QUARRELLER = 4;
    return _queue->CanBlockage(FIRST_QUARRELLER, FIRST_QUARRELLER + 1, {this, &MediateCheck::OnArgue}, {this, &MediateCheck::CancelJob});
}

void MediateCheck::OnArgue() {
    PostJob();
    Open();
}

void MediateCheck::OnDone(Conductor&) {
    _queue->ClearBlockage();
}

} // namespace pumvale
