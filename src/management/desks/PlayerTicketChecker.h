#pragma once

#include "management/desks/TicketChecker.h"

namespace pumvale {

class ConductorSit;

/// A machine's checker: it lets anyone train but a VIP, who waits for the player. Further field: `sit`, inactive in the file.
class PlayerTicketChecker final : public TicketChecker {
public:
    void Init(TicketGate& gate, Handler callback) override;
    void OnDuty(float secCD) override;
    void OffDuty() override { _hasPlayer = false; }
    void Cooldown() override;
    /// A VIP waits, and the seat shows where the player is to sit.
    bool isWaitingForPlayer() const;

    void Describe(engine::Fields& field) override;

private:
    void Check(Customer& customer) override;
    void TouristCheckIn(Customer& customer) override;
    void OnFitnessEnd(engine::SceneObject& customer);

    engine::Ref<ConductorSit> _sit;
    bool _hasPlayer = false;
    /// The one who is training.
    engine::Ref<Customer> _customer;
};

} // namespace pumvale
