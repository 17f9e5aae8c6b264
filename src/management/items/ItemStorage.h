#pragma once

#include "core/character/CharacterTypes.h"
#include "core/state/Records.h"
#include "engine/scene/Component.h"
#include "management/Anchor.h"

namespace pumvale {

class HandItem;
class ItemBox;

/// A storehouse shelf, which restocks itself once all that it held has been delivered. Carriers load in a trigger tagged "ItemStorage" on
/// it or below it.
///
/// Fields: `itemType`, `idHub`, `lstItemBox`, `boxCapacity` (the slots of each box), `tfPickup` (in that trigger).
class ItemStorage final : public engine::Component {
public:
    static constexpr int MIN_ITEM_NUM = 0;

    HandItemType itemType() const { return _itemType; }
    engine::SceneObject& pickupPos() const { return *_tfPickup; }
    bool isFullyLoaded() const { return _curItemCount == capacity(); }
    bool hasItem() const { return _curItemCount > MIN_ITEM_NUM; }

    void Init();
    void FillUp() { Stock(capacity()); }
    /// Null when it is empty.
    HandItem* GetItem();
    void AddItem(HandItem& item);

    void Describe(engine::Fields& field) override;

private:
    void OnStart() override;
    int capacity() const { return static_cast<int>(_lstItemBox.size()) * _boxCapacity; }
    /// The box of the item with that number.
    ItemBox& BoxOf(int item) const { return *_lstItemBox.at(item / _boxCapacity); }
    void Stock(int count);
    void ItemStorageSlotOut(HandItemType itemType);

    ItemHubID _idHub = ItemHubID::Water_Warehouse;
    HandItemType _itemType = HandItemType::Drinks;
    std::vector<engine::Ref<ItemBox>> _lstItemBox;
    Anchor _tfPickup;
    int _boxCapacity = 1;

    int _curItemCount = 0;
    /// Deliveries left before it restocks.
    int _itemNum = 0;
};

} // namespace pumvale
