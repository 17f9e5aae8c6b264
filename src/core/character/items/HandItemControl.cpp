/*
 * Finds a body's props and anchors by item kind. Props are looked up in a map that `OnWake` builds
 * from the described list, so `DisPlayHandItem` does nothing before then, or for a kind the body
 * lacks. Anchors are searched for directly in their array.
 */
#include "core/character/items/HandItemControl.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace pumvale {

void ItemPosInfo::Describe(engine::Fields& field) {
    field.Required("itemType", itemType);
    field.Required("transform", transform);
}

void HandItemControl::Describe(engine::Fields& field) {
    field("lstHandItem", _lstHandItem);
    field("itemPosInfoArray", _itemPosInfoArray);
}

void HandItemControl::OnWake() {
    for (const auto& item : _lstHandItem)
        if (!_dictHandItem.emplace(item->itemType(), item).second)
            engine::Log::Error("@HandItemControl {} has a second {}", object().Path(), engine::EnumName(item->itemType()));
}

void HandItemControl::DisPlayHandItem(HandItemType itemType, bool isShow, int skinId) {
    const auto found = _dictHandItem.find(itemType);
    if (itemType != HandItemType::None && found != _dictHandItem.end()) found->second->DisPlayObj(isShow, skinId);
}

engine::SceneObject* HandItemControl::GetItemTf(HandItemType itemType) const {
    const auto found = std::ranges::find(_itemPosInfoArray, itemType, &ItemPosInfo::itemType);
    // `HandItem::ResetParent` takes the null as a sign to recycle the item.
    return found == _itemPosInfoArray.end() ? nullptr : found->transform.get();
}

} // namespace pumvale
