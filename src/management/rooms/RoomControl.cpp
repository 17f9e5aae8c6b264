/*
 * Keeps a room's look, walls and price level in step with its unlock record. Rooms join a shared
 * list in OnStart, which must precede InitAllRoomState, and wall changes find a neighbour through
 * the same list. Unlocking and levelling up refresh the look, then the walls, and then pop the
 * content.
 */
#include "management/rooms/RoomControl.h"

#include "core/state/GameManager.h"
#include "management/PopIn.h"
#include "management/gym/GymManager.h"
#include "management/slots/SlotBase.h"

namespace pumvale {

namespace {

// Levels 2 and 3 share look 1 and level 4 takes look 2, so going from 2 to 3 changes nothing
// visible. The result selects both the room's look and the skin of its walls.
int VisualLevel(int level) {
    if (level == 2 || level == 3) return 1;
    return level == 4 ? 2 : 0;
}

} // namespace

void RoomControl::Describe(engine::Fields& field) {
    field("roomIdx", _roomIdx);
    field("arrLevelRoom", _arrLevelRoom);
    field("roomObj", _roomObj);
    field("wallObj", _wallObj);
    field("obj", _obj);
    field("wall", _wall);
    field("leftRoomIdx", _leftRoomIdx);
    field("rightRoomIdx", _rightRoomIdx);
    field("leftWall", _leftWall);
    field("rightWall", _rightWall);
    field("lvUpCameraTf", _lvUpCameraTf);
    field.Required("roomDataList", _roomDataList);
    field("slotArray", _slotArray);
}

void RoomControl::OnStart() {
    if (_roomIdx != -1) lstRoomControl.emplace_back(this);
    int previous = -1;
    // Each slot receives the number of the one before it: for 101, 102 and 103 these are -1, 101
    // and 102. A corner with index -1 chains its slots too.
    for (SlotBase* slot : _slotArray) slot->InitInfo(std::exchange(previous, slot->numSlot()));
}

void RoomControl::OnDestroy() {
    QuonListExtend::RemoveSole(lstRoomControl, this);
}

void RoomControl::InitAllRoomState() {
    for (RoomControl* room : lstRoomControl) room->InitState();
}

int RoomControl::level() const {
    return _inst ? _inst->lv : 0;
}

void RoomControl::InitState() {
    const bool isUnlocked = GameManager::inst()->HasRidesUnlocked(_roomIdx);
    if (isUnlocked) {
        _inst = GameManager::inst()->FetchRidesInst(_roomIdx);
        UpdateRoomLevel();
        UpdateWall();
        GymManager::inst()->CheckGymLevel(_roomIdx);
    }
    _dataLevel = level();
    Show(_roomObj, isUnlocked);
    Show(_wallObj, !isUnlocked);
}

void RoomControl::UnLockRoom() {
    if (_roomIdx == -1) return;
    InitState();
    PopContent();
}

void RoomControl::OnRoomLevelUp() {
    _dataLevel = level();
    UpdateRoomLevel();
    UpdateWall();
    PopContent();
}

void RoomControl::PopContent() {
    if (!_roomObj) return;
    // A running pop is finished first, or its half-grown scale would be read below as the full
    // one.
    if (_tlScale) _tlScale->Complete();
    _tlScale = PopIn(*_roomObj, _roomObj->localScale(), {1, POP_TINY_SCALE, 1});
}

void RoomControl::UpdateRoomLevel() {
    const int look = VisualLevel(level());
    ShowOnly(_arrLevelRoom, look);
    for (WallSkin* wall : {_leftWall.get(), _rightWall.get()})
        if (wall) wall->UpdateWall(look);
}

// Must follow UpdateRoomLevel, which shows a hidden wall again. One pane remains between two open
// rooms: when room 1 updates with room 2 on its right, the right wall of 1 turns to glass and the
// left wall of 2 is hidden.
void RoomControl::UpdateWall() {
    for (const bool isLeft : {true, false}) {
        const int neighbour = isLeft ? _leftRoomIdx : _rightRoomIdx;
        if (neighbour == -1 || !GameManager::inst()->HasRidesUnlocked(neighbour)) continue;
        UpdateRoomWall(_roomIdx, isLeft, WallType::Glass);
        UpdateRoomWall(neighbour, !isLeft);
    }
}

WallSkin* RoomControl::WallOf(int numSlot, bool isLeft) {
    for (const RoomControl* room : lstRoomControl)
        if (room->_roomIdx == numSlot) return isLeft ? room->_leftWall : room->_rightWall;
    return nullptr;
}

void RoomControl::UpdateRoomWall(int numSlot, bool isLeft) {
    if (WallSkin* wall = WallOf(numSlot, isLeft)) wall->object().SetActive(false);
}

void RoomControl::UpdateRoomWall(int numSlot, bool isLeft, WallType wallType) {
    if (WallSkin* wall = WallOf(numSlot, isLeft)) wall->ChangeWall(wallType);
}

void RoomControl::OnDirty() {
    ++_dirtyCount;
    Show(_obj, true);
}

void RoomControl::OnClean() {
    // With two dirty machines the first cleaning leaves a count of 1, and the object stays shown.
    // Calls must pair with OnDirty.
    if (--_dirtyCount <= 0) Show(_obj, false);
}

} // namespace pumvale
