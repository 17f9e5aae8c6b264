#pragma once

#include "core/character/CharacterTypes.h"
#include "engine/scene/Component.h"
#include "management/Anchor.h"

namespace pumvale {

class HandItem;

/// A row of slots for pooled towels or bottles. Fields: `itemType`, `ObjTfArray` (the slots in filling order; its children unless given).
class ItemBox final : public engine::Component {
public:
    /// Starts afresh with that many items, or as many as it holds.
    void InitCount(int count, float scale);
    void Init() { InitCount(capacity(), 1); }
    void FillUp(float scale = 1) { FillTo(capacity(), scale); }
    /// Takes the last item out; null when there is none.
    HandItem* GetItem();
    /// The item flies into the next free slot.
    void AddItem(HandItem& item, float scale);
    /// Forgets its items.
    void ClearItem() { _lstItem.clear(); }
    /// Returns its items to their pool.
    void ClearAll();

    int capacity() const { return static_cast<int>(_objTfArray.size()); }
    int curCount() const { return static_cast<int>(_lstItem.size()); }
    bool isNull() const { return _lstItem.empty(); }
    bool isFullyLoaded() const { return curCount() == capacity(); }

    void Describe(engine::Fields& field) override;

private:
    void FillTo(int count, float scale);

    HandItemType _itemType = HandItemType::None;
    std::vector<Anchor> _objTfArray;
    std::vector<engine::Ref<HandItem>> _lstItem;
};

} // namespace pumvale
