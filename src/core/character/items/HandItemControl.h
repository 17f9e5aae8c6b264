#pragma once

#include "core/character/items/HandItem.h"

#include <map>

namespace pumvale {

/// Where on a body one kind of item is held.
struct ItemPosInfo {
    HandItemType itemType = HandItemType::None;
    engine::Ref<engine::SceneObject> transform;

    void Describe(engine::Fields& field);
};

/// A body model's own props, and its anchors for the items that it is given.
class HandItemControl final : public engine::Component {
public:
    void DisPlayHandItem(HandItemType itemType, bool isShow, int skinId);
    /// Null when the body has no anchor for that kind.
    engine::SceneObject* GetItemTf(HandItemType itemType) const;

    /// Fields: `lstHandItem`, `itemPosInfoArray`.
    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;

private:
    std::vector<engine::Ref<HandItem>> _lstHandItem;
    std::vector<ItemPosInfo> _itemPosInfoArray;
    std::map<HandItemType, engine::Ref<HandItem>> _dictHandItem;
};

} // namespace pumvale
