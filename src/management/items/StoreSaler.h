#pragma once

#include "management/desks/TicketChecker.h"

namespace pumvale {

class ItemFacilities;

/// A stand's checker, which needs no worker and sells one item in each `secCooldown`. Further field: `itemFacilities`.
class StoreSaler final : public TicketChecker {
public:
    void Init(TicketGate& gate, Handler callback) override;

    void Describe(engine::Fields& field) override;

private:
    void Check(Customer& customer) override;
    void TouristCheckIn(Customer& customer) override;

    engine::Ref<ItemFacilities> _itemFacilities;
};

} // namespace pumvale
