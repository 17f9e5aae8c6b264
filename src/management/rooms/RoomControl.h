#pragma once

#include "management/Anchor.h"
#include "management/rooms/RoomData.h"
#include "management/rooms/WallSkin.h"

namespace engine {
class Tween;
}

namespace pumvale {

class SlotBase;
struct RidesInst;

/// A room: closed until its pad is paid, then furnished by its level. It also chains its pads, so that they show one after the other.
///
/// Fields: `roomIdx` (its slot; -1 for a corner that only gives a stand its price and camera), `roomDataList` (a resource), `lvUpCameraTf`,
/// and the optional `roomObj` (shown while unlocked; it pops up, so keep pads and machines out of it), `wallObj` (shown while locked),
/// `arrLevelRoom` (three looks), `obj` (shown while a machine is dirty), `wall` (shown during a VIP's workout), `leftRoomIdx`,
/// `rightRoomIdx`, `leftWall`, `rightWall`, `slotArray` (its own slot, then the level-up slots).
class RoomControl final : public engine::Component {
public:
    static void InitAllRoomState();
    /// Hides that wall of the room.
    static void UpdateRoomWall(int numSlot, bool isLeft);
    static void UpdateRoomWall(int numSlot, bool isLeft, WallType wallType);

    int roomIdx() const { return _roomIdx; }
    int level() const;
    const RoomData& curRoomData() const { return _roomDataList->GetRoomData(_dataLevel); }
    engine::SceneObject& lvUpCameraTf() const { return *_lvUpCameraTf; }

    void UnLockRoom();
    void OnRoomLevelUp();
    void OnDirty();
    void OnClean();
    void DisPlayWall(bool isShow) { Show(_wall, isShow); }

    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static WallSkin* WallOf(int numSlot, bool isLeft);

    void InitState();
    void UpdateRoomLevel();
    void UpdateWall();
    void PopContent();

    static inline std::vector<engine::Ref<RoomControl>> lstRoomControl;

    int _roomIdx = -1;
    std::vector<engine::Ref<engine::SceneObject>> _arrLevelRoom;
    engine::Ref<engine::SceneObject> _roomObj, _wallObj, _obj, _wall;
    int _leftRoomIdx = -1;
    int _rightRoomIdx = -1;
    engine::Ref<WallSkin> _leftWall, _rightWall;
    Anchor _lvUpCameraTf;
    std::shared_ptr<const RoomDataList> _roomDataList;
    std::vector<engine::Ref<SlotBase>> _slotArray;

    engine::Ref<RidesInst> _inst;
    /// The level whose prices hold. It follows the record's once the new machine stands.
    int _dataLevel = 0;
    int _dirtyCount = 0;
    engine::Ref<engine::Tween> _tlScale;
};

} // namespace pumvale
