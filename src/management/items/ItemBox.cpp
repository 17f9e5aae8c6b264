/*
 * Holds pooled items as a stack in which each item sits on the transform with its own index. Items
 * come and go at the end, so the current count is also the index of the next free place.
 */
#include "management/items/ItemBox.h"

#include "core/character/items/HandItem.h"
#include "foundation/pool/ObjectPooler.h"

namespace pumvale {

namespace {

std::string_view PoolOf(HandItemType itemType) {
    if (itemType == HandItemType::Drinks) return ObjectPoolerTags::DRINK;
    return itemType == HandItemType::Towel ? ObjectPoolerTags::TOWEL : "";
}

} // namespace

void ItemBox::Describe(engine::Fields& field) {
    field("itemType", _itemType);
    // Set before the field is described, so the children serve as places when ObjTfArray is not
    // given.
    _objTfArray.assign(object().children().begin(), object().children().end());
    field("ObjTfArray", _objTfArray);
}

void ItemBox::InitCount(int count, float scale) {
    ClearAll();
    FillTo(std::min(count, capacity()), scale);
}

void ItemBox::FillTo(int count, float scale) {
    // Adds only what is missing: from 2 to 5 takes three items. The count must not exceed the
    // number of places, as the index below is unchecked.
    while (curCount() < count) {
        const engine::Ref item = ObjectPooler::inst()->PopFromPool(PoolOf(_itemType)).GetComponent<HandItem>();
        item->ResetParent(_objTfArray[curCount()]);
        item->transform().SetLocalScale(scale);
        _lstItem.push_back(item);
    }
}

HandItem* ItemBox::GetItem() {
    if (isNull()) return nullptr;
    HandItem* item = _lstItem.back();
    _lstItem.pop_back();
    return item;
}

void ItemBox::AddItem(HandItem& item, float scale) {
    // Uses the count before the item is listed; on a full box at() throws and the list stays
    // unchanged.
    item.ChangeParent(*_objTfArray.at(curCount()), scale);
    _lstItem.emplace_back(item);
}

void ItemBox::ClearAll() {
    for (HandItem* item : std::exchange(_lstItem, {})) item->Recycle();
}

} // namespace pumvale
