/*
 * Shows one look of a wall at a time and holds on to glass through level changes.
 */
#include "management/rooms/WallSkin.h"

#include "engine/base/Fields.h"
#include "management/Anchor.h"

namespace pumvale {

void WallSkin::Describe(engine::Fields& field) {
    field("arrWall", _arrWall);
    field("wallType", _idxWall);
}

void WallSkin::UpdateWall(int level) {
    // Visual levels 0 to 2 become Normal, Green and Blue by value, so the order of the enum
    // matters.
    ChangeWall(_idxWall == WallType::Glass ? WallType::Glass : static_cast<WallType>(level));
}

void WallSkin::ChangeWall(WallType wallType) {
    _idxWall = wallType;
    // Brings back a wall that RoomControl has hidden.
    object().SetActive(true);
    ShowOnly(_arrWall, static_cast<int>(wallType));
}

} // namespace pumvale
