/*
 * Decides what a finished check leads to. Init gives the checker a callback into OnTicketChecked,
 * which remembers the customer and then branches on the facility's type: sell an item, start a
 * workout, or plan a gym visit. At the entrance the plan comes from a window if the player is at
 * the desk, and otherwise from the customer's own data. Stop and start calls are passed on to the
 * checker, with `_isClosed` kept here for those who look for a desk.
 */
#include "management/desks/TicketGate.h"

#include "core/state/AdGlobalBuffer.h"
#include "core/state/Amount.h"
#include "foundation/base/MsgType.h"
#include "foundation/ui/WindowManager.h"
#include "management/customers/Customer.h"
#include "management/desks/FiniteQueuer.h"
#include "management/desks/TicketChecker.h"
#include "management/facilities/FitnessFacilities.h"
#include "management/gym/GymManager.h"
#include "management/money/MoneyMatrix.h"
#include "management/player/PlayerControl.h"
#include "services/ads/widgets/UIADTickerCom.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/WindowId.h"

namespace pumvale {

void TicketGate::Describe(engine::Fields& field) {
    field.Required("queue", _queue);
    field.Required("checker", _checker);
    field("moneyHub", _moneyHub);
}

void TicketGate::Init(Facilities& facilities) {
    _facilities = facilities;
    _checker->Init(*this, {this, &TicketGate::OnTicketChecked});
}

bool TicketGate::isBusy() const {
    return _queue->isBusy();
}

void TicketGate::OnStopTicketChecker() {
    _isClosed = true;
    _checker->OnStopTicketChecker();
}

void TicketGate::OnStartTicketChecker() {
    _isClosed = false;
    _checker->OnStartTicketChecker();
}

void TicketGate::OnLevelUp() {
    _checker->OnLevelUp();
}

void TicketGate::OnLevelUpEnd() {
    _checker->OnLevelUpEnd();
}

void TicketGate::OnTicketChecked(Customer& customer) {
    // Stored before any branch, since AddMoney, the plan window and SetCustomerGym all read
    // `_customer`.
    _customer = customer;
    // A customer who by now wants another facility is neither charged nor served.
    if (customer.facilitiesDesired() != _facilities) return;

    switch (_facilities->facilitieType()) {
    case FacilitieType::Item: AddMoney(_facilities->ticketPrice()); return customer.OnBuyItem();
    case FacilitieType::Fitness:
        if (customer.isVip()) HoldPlayerForVip();
        return customer.OnTicketChecked(false, false);
    case FacilitieType::Gate: return _isPlayer ? AskPlayerForPlan() : SetCustomerGym();
    case FacilitieType::Out: return;
    }
}

void TicketGate::HoldPlayerForVip() {
    // This lock and the excitation are undone by FitnessFacilities::LeaveVipView, when the view of
    // the workout ends.
    PlayerControl::inst()->LockJoystick(BreakJoyStickType::DUTY);
    PlayerControl::inst()->DisPlayExcitation(true);
    if (const auto ticker = UI::Game::UIADTickerCom::inst) {
        ticker->puse = true;
        // Subscribed only if there was a ticker to pause. ADPuse removes itself on its first call,
        // so each pause is ended once.
        MsgType::IDLE_CAMERA += {this, &TicketGate::ADPuse};
    }
}

void TicketGate::ADPuse() {
    MsgType::IDLE_CAMERA -= {this, &TicketGate::ADPuse};
    if (const auto ticker = UI::Game::UIADTickerCom::inst) ticker->puse = false;
}

void TicketGate::AskPlayerForPlan() {
    // Holds the checker while the window is open, so `_customer` is not replaced by the next in
    // the queue before the answer comes.
    _checker->OnWaitPlayer();
    MsgType::WAIT_PLAYER_WAKE += {this, &TicketGate::WaitPlayerEvent};
    WindowManager::Open(WindowId::FITNESS_PLAN, _customer);
}

// Answers one question only: it unsubscribes first, then lets the checker run a full check time
// before the next customer. The level chosen sets the price.
void TicketGate::WaitPlayerEvent(int level) {
    MsgType::WAIT_PLAYER_WAKE -= {this, &TicketGate::WaitPlayerEvent};
    _checker->OnWaitPlayerEnd();
    AddMoney(GymManager::inst()->GetPrice(level));
}

void TicketGate::SetCustomerGym() {
    FitnessFacilities* machine = GymManager::inst()->PickFreeRides();
    // Nothing is charged without a machine. The customer stays in the checker's trigger and is
    // tried again after another check time.
    if (!machine) return;
    _customer->PlanWorkoutOn(*machine);
    _customer->OnTicketChecked(false, false);
    const int level = _customer->data().targetLevel;
    AddMoney(GymManager::inst()->GetPrice(level));
    AnalysticsUtil::CollectTicketCheck(level > 0, false);
}

void TicketGate::AddMoney(int realIncome) {
    if (!_moneyHub || !_customer) return;
    // The profit is a share on top of the price: 0.5 on a price of 100 gives 150.
    const int income = ToAmount((1 + AdGlobalBuffer::GlobalProfit()) * static_cast<float>(realIncome));
    _moneyHub->AddMoney(_customer->transform().position() + engine::UP, income);
}

} // namespace pumvale
