/*
 * Opens a room once any of its listed slots is unlocked, either during Init from what GameManager
 * holds or later through the STOREHOUSE_UNLOCKED message. A slot's position in the list is also
 * the index given to UnlockIdx, which lets Storehouse pair each slot with its shelf. Init has to
 * run after the rooms' OnStart, since the wall that turns to glass is looked up among the
 * registered rooms.
 */
#include "management/rooms/AutoUnlockRoom.h"

#include "core/state/GameManager.h"
#include "foundation/base/MsgType.h"
#include "management/items/ItemStorage.h"
#include "management/rooms/RoomControl.h"

namespace pumvale {

void AutoUnlockRoom::Describe(engine::Fields& field) {
    field("preSlotIdxs", _preSlotIdxs);
    field("roomIdx", _roomIdx);
    field("blockadeWallObj", _blockadeWallObj);
    field("wallObj", _wallObj);
}

void AutoUnlockRoom::Init() {
    _isUnlocked = std::ranges::any_of(_preSlotIdxs, [](int slot) { return GameManager::inst()->HasRidesUnlocked(slot); });
    InitRoom();
    if (_isUnlocked)
        RoomUnlock();
    else
        Show(_wallObj, false);
    MsgType::STOREHOUSE_UNLOCKED += {this, &AutoUnlockRoom::AutoUnlockEvent};
}

void AutoUnlockRoom::AutoUnlockEvent(int numSlot) {
    const auto found = std::ranges::find(_preSlotIdxs, numSlot);
    if (found == _preSlotIdxs.end()) return;
    // The room opens once, but each listed slot still passes on its index: with slots {104, 106},
    // a message for 106 leads to UnlockIdx(1).
    if (!std::exchange(_isUnlocked, true)) RoomUnlock();
    UnlockIdx(static_cast<int>(found - _preSlotIdxs.begin()));
}

void AutoUnlockRoom::RoomUnlock() {
    Show(_wallObj, true);
    Show(_blockadeWallObj, false);
    RoomControl::UpdateRoomWall(_roomIdx, false, WallType::Glass);
}

void Storehouse::Describe(engine::Fields& field) {
    AutoUnlockRoom::Describe(field);
    field("lstItemStorage", _lstItemStorage);
    // Comes after the base has read preSlotIdxs. InitRoom uses a slot's position as the shelf
    // index without testing the range again.
    field.Check(_lstItemStorage.size() == _preSlotIdxs.size(), "each of preSlotIdxs needs its shelf");
}

void Storehouse::InitRoom() {
    for (const auto [idx, slot] : QuonEnumerableExtend::Enumerate(_preSlotIdxs)) {
        if (GameManager::inst()->HasRidesUnlocked(slot))
            UnlockIdx(idx);
        else
            _lstItemStorage[idx]->object().SetActive(false);
    }
}

void Storehouse::UnlockIdx(int idx) {
    _lstItemStorage[idx]->object().SetActive(true);
    _lstItemStorage[idx]->Init();
}

ItemStorage* Storehouse::GetItem(HandItemType itemType) const {
    for (ItemStorage* shelf : _lstItemStorage)
        if (shelf->itemType() == itemType && shelf->hasItem()) return shelf;
    return nullptr;
}

ItemStorage* Storehouse::GetItemStorage(HandItemType itemType) const {
    for (ItemStorage* shelf : _lstItemStorage)
        if (shelf->itemType() == itemType && !shelf->isFullyLoaded()) return shelf;
    return nullptr;
}

} // namespace pumvale
