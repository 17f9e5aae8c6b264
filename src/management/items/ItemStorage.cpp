/*
 * Spreads a shelf's stock over equal boxes and keeps two counts. GetItem and AddItem move the
 * number on the shelf, while delivery messages lower the number still to be delivered. Stock sets
 * both alike, and the shelf refills when the second runs out, so goods still being carried hold it
 * back.
 */
#include "management/items/ItemStorage.h"

#include "core/state/GameManager.h"
#include "foundation/base/MsgType.h"
#include "management/items/ItemBox.h"

namespace pumvale {

void ItemStorage::Describe(engine::Fields& field) {
    field("idHub", _idHub);
    field("itemType", _itemType);
    field("lstItemBox", _lstItemBox);
    field("tfPickup", _tfPickup);
    field("boxCapacity", _boxCapacity);
    field.Check(_boxCapacity > 0, "boxCapacity must be above 0");
}

void ItemStorage::OnStart() {
    MsgType::ITEM_REFILL_COMPLETED += {this, &ItemStorage::ItemStorageSlotOut};
}

void ItemStorage::Init() {
    const int saved = GameManager::inst()->GetItemInHub(_idHub);
    Stock(saved <= MIN_ITEM_NUM ? capacity() : std::min(saved, capacity()));
}

void ItemStorage::Stock(int count) {
    _curItemCount = _itemNum = count;
    for (ItemBox* box : _lstItemBox) {
        // With boxes of 6, a count of 8 gives shares of 6, 2 and 0.
        const int share = std::min(count, _boxCapacity);
        box->object().SetActive(share > 0);
        box->InitCount(share, 1);
        count -= share;
    }
}

HandItem* ItemStorage::GetItem() {
    if (!hasItem()) return nullptr;
    // Items are numbered from 0, so the count drops first: the seventh is number 6, in the second
    // box of 6.
    ItemBox& box = BoxOf(--_curItemCount);
    HandItem* item = box.GetItem();
    box.object().SetActive(!box.isNull());
    GameManager::inst()->SetItemInHub(_idHub, _curItemCount);
    return item;
}

void ItemStorage::AddItem(HandItem& item) {
    // The shelf must have room: when it is full this index is past the last box, and at() throws.
    ItemBox& box = BoxOf(_curItemCount);
    box.object().SetActive(true);
    box.AddItem(item, 1);
    GameManager::inst()->SetItemInHub(_idHub, ++_curItemCount);
}

void ItemStorage::ItemStorageSlotOut(HandItemType itemType) {
    if (itemType == _itemType && --_itemNum <= MIN_ITEM_NUM) FillUp();
}

} // namespace pumvale
