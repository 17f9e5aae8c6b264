/*
 * Tracks which stand a porter serves and which shelf it uses, while its stacker holds the goods. A
 * stand or shelf stays assigned until `StopPorter` clears both, which also makes its resting place
 * available again.
 */
#include "management/staff/PorterNPC.h"

#include "management/items/ItemFacilities.h"
#include "management/items/ItemStorage.h"
#include "management/player/GoodsStacker.h"

namespace pumvale {

void PorterNPC::Describe(engine::Fields& field) {
    NpcBase::Describe(field);
    field("itemType", _itemType);
    field.Required("stacker", _stacker);
}

void PorterNPC::OnStart() {
    _stacker->SetHandItemType(_itemType);
}

void PorterNPC::OnUnLock() {
    NpcBase::OnUnLock();
    // Runs after the base has fetched the record; before that the efficiency, and so the load,
    // would be 0.
    WorkLevelUp();
}

void PorterNPC::WorkLevelUp() {
    // The load is cut to a whole number, so 3.9 carries 3.
    _stacker->SetCarryNum(static_cast<int>(GetWorkEfficiency()));
}

void PorterNPC::SetitemFacilities(ItemFacilities& stand) {
    _itemFacilities = stand;
}

void PorterNPC::OnMoveToPorter(ItemStorage& shelf, bool isGet) {
    _itemStorage = shelf;
    _stacker->SetCanStok(isGet);
}

void PorterNPC::StopPorter() {
    _itemFacilities = nullptr;
    _itemStorage = nullptr;
}

bool PorterNPC::CheckPorter() {
    if (_itemFacilities && _itemFacilities->IsNeedFilling(*this)) return false;
    // While it still holds items the assignment is kept, although the result is already true, so
    // that the leftovers can be dealt with first.
    if (!_stacker->hasItem()) StopPorter();
    return true;
}

bool PorterNPC::OnPorter() const {
    return _itemFacilities && _stacker->OnPorter(_itemFacilities->needCount());
}

} // namespace pumvale
