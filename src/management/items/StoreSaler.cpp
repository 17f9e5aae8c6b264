/*
 * Sells to a queue without a worker, holding sales back while the stand is empty or being loaded.
 */
#include "management/items/StoreSaler.h"

#include "engine/base/Fields.h"
#include "management/items/ItemFacilities.h"

namespace pumvale {

void StoreSaler::Describe(engine::Fields& field) {
    TicketChecker::Describe(field);
    field.Required("itemFacilities", _itemFacilities);
}

void StoreSaler::Init(TicketGate& gate, Handler callback) {
    TicketChecker::Init(gate, std::move(callback));
    // No worker comes to open this desk, so Init does it.
    _closed = false;
}

void StoreSaler::Check(Customer& customer) {
    // Both AUTO and MANUAL block the sale, so a customer waits until loading is over.
    if (_itemFacilities->isItemSoldOut() || _itemFacilities->loadItemMode() != LoadItemMode::STOP)
        Cooldown();
    else if (QueuesHere(customer))
        TouristCheckIn(customer);
}

void StoreSaler::TouristCheckIn(Customer& customer) {
    Cooldown();
    OnTicketChecked(customer);
}

} // namespace pumvale
