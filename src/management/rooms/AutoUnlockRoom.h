#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

class ItemStorage;
enum class HandItemType;

/// A room without a pad, which opens as soon as any of some stands is unlocked.
///
/// Fields: `preSlotIdxs` (those stands' slots), `blockadeWallObj` (shown while closed), `wallObj` (shown once open),
/// `roomIdx` (the room on its left, whose right wall turns to glass; -1 for none).
class AutoUnlockRoom : public engine::Component {
public:
    virtual void Init();
    virtual void AutoUnlockEvent(int numSlot);

    void Describe(engine::Fields& field) override;

protected:
    virtual void InitRoom() {}
    virtual void UnlockIdx(int /*idx*/) {}
    virtual void RoomUnlock();

    std::vector<int> _preSlotIdxs;

private:
    int _roomIdx = -1;
    engine::Ref<engine::SceneObject> _blockadeWallObj, _wallObj;
    bool _isUnlocked = false;
};

/// The room of the shelves. Further field: `lstItemStorage`, a shelf for each of `preSlotIdxs`.
class Storehouse final : public AutoUnlockRoom {
public:
    /// The first shelf of that type that holds an item.
    ItemStorage* GetItem(HandItemType itemType) const;
    /// The first shelf of that type that has room.
    ItemStorage* GetItemStorage(HandItemType itemType) const;

    void Describe(engine::Fields& field) override;

private:
    void InitRoom() override;
    void UnlockIdx(int idx) override;

    std::vector<engine::Ref<ItemStorage>> _lstItemStorage;
};

} // namespace pumvale
