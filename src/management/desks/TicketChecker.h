#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace pumvale {

class Customer;
class TicketGate;

/// Lets one customer through a desk in each check time, while someone is on duty. Its object carries a small trigger round the queue's
/// first place, and no other place. Field: `secCooldown`, the check time until a worker sets it.
class TicketChecker : public engine::Component {
public:
    using Handler = engine::Delegate<void(Customer&)>;

    engine::Event<Customer&> OnTicketChecked;

    virtual void Init(TicketGate& gate, Handler callback);
    virtual void OnDuty(float secCD);
    /// Sets the check time from the next check on. The one that runs, and a closed desk, are left alone.
    void ChangeCheckTime(float secCD) { _secCooldown = secCD; }
    virtual void OffDuty();
    /// Starts a check time.
    virtual void Cooldown();
    void OnPlayerDuty();
    virtual void OnPlayerOffDuty();

    void OnStopTicketChecker() { _isStop = true; }
    void OnStartTicketChecker();
    void OnLevelUp() { _onLevelUp = true; }
    void OnLevelUpEnd();
    void OnWaitPlayer();
    void OnWaitPlayerEnd();
    /// Adds or removes a listener to the start of each check time.
    void TicketCheckerSuccessful(const engine::Action& callback, bool isAdd);

    void Describe(engine::Fields& field) override;

protected:
    /// A customer stands in the trigger while the checker is ready.
    virtual void Check(Customer& customer);
    virtual void TouristCheckIn(Customer& customer);

    bool QueuesHere(const Customer& customer) const;
    void SetTrigger(bool enabled);
    void WakeUpAfter(float seconds);

    bool _closed = true;
    float _secCooldown = 0;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    /// The customer whose collider this is, if the checker is ready for one.
    Customer* Candidate(const engine::Collider& other) const;
    void WakeUp();

    engine::Ref<TicketGate> _gateBelong2;
    engine::Event<> _onTicketCheckCD;
    bool _isCooling = false;
    bool _isStop = false;
    bool _onLevelUp = false;
    /// The customer in the trigger has had its check time.
    bool _flagCool = false;
};

} // namespace pumvale
