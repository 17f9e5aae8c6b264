#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

class Customer;
class Facilities;
class FiniteQueuer;
class MoneyMatrix;
class TicketChecker;

/// A desk in front of a facility, which decides what becomes of a checked customer. Fields: `queue`, `checker`, `moneyHub` (optional).
class TicketGate final : public engine::Component {
public:
    void Init(Facilities& facilities);

    FiniteQueuer& queue() const { return *_queue; }
    const TicketChecker& checker() const { return *_checker; }
    /// Its machine is dirty or broken.
    bool isClosed() const { return _isClosed; }
    bool isBusy() const;

    void OnStopTicketChecker();
    void OnStartTicketChecker();
    void OnLevelUp();
    void OnLevelUpEnd();
    void OnPlayerEnter() { _isPlayer = true; }
    void OnPlayerExit() { _isPlayer = false; }

    void Describe(engine::Fields& field) override;

private:
    void OnTicketChecked(Customer& customer);
    void HoldPlayerForVip();
    void AskPlayerForPlan();
    void SetCustomerGym();
    void AddMoney(int realIncome);
    void WaitPlayerEvent(int level);
    void ADPuse();

    engine::Ref<FiniteQueuer> _queue;
    engine::Ref<TicketChecker> _checker;
    engine::Ref<MoneyMatrix> _moneyHub;

    engine::Ref<Facilities> _facilities;
    /// The one last checked.
    engine::Ref<Customer> _customer;
    bool _isClosed = false;
    bool _isPlayer = false;
};

} // namespace pumvale
