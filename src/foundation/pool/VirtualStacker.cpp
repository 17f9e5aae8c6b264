/*
 * Keeps a list of items from the bottom up, each with a smoothed position of its own. `Align`
 * moves those positions and passes them to the items; the other methods only change the list and
 * the stored positions, so nothing moves on screen before the next `Align`. The public methods
 * call `Prepare` to drop destroyed items before they rely on the list.
 */
#include "foundation/pool/VirtualStacker.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace pumvale {

void VirtualStacker::Describe(engine::Fields& field) {
    field("_tlAlignTarget", _tlAlignTarget);
    field("_curveAlign", _curveAlign);
    field("_designCnt2Lerp", _designCnt2Lerp);
    field("_useHandleAlign", _useHandleAlign);
}

void VirtualStacker::OnStart() {
    Init();
}

void VirtualStacker::OnLateUpdate() {
    if (!_useHandleAlign) Align();
}

void VirtualStacker::Init() {
    if (!_tlAlignTarget) _tlAlignTarget = transform();
}

void VirtualStacker::Add(IStackItem& item) {
    Prepare();
    if (SlotOf(item) != _slots.end()) return;
    // The new item starts on top of where the last one is now, lag included, and not at its ideal
    // place.
    const engine::Vec3 top =
        _slots.empty() ? _tlAlignTarget->position() : _slots.back().target + _tlAlignTarget->up() * _slots.back().item->size();
    _slots.push_back({item, top});
}

void VirtualStacker::Remove(IStackItem& item) {
    if (const auto slot = SlotOf(item); slot != _slots.end()) _slots.erase(slot);
    Restack();
}

std::vector<engine::Ref<IStackItem>> VirtualStacker::Break(IStackItem& item) {
    // This must come before the search, since erasing dead slots would invalidate the iterator.
    Prepare();
    const auto first = SlotOf(item);
    std::vector<engine::Ref<IStackItem>> victims;
    // For an item that is not in the stack the range is empty, and so is the result.
    std::transform(first, _slots.end(), std::back_inserter(victims), std::mem_fn(&Slot::item));
    _slots.erase(first, _slots.end());
    Restack();
    return victims;
}

IStackItem* VirtualStacker::Pop() {
    Prepare();
    if (_slots.empty()) return nullptr;
    IStackItem* const top = _slots.back().item;
    _slots.pop_back();
    return top;
}

void VirtualStacker::Align() {
    Prepare();
    // With 5 items the curve is read at 0, 0.25, 0.5, 0.75 and 1. A `_designCnt2Lerp` of 10 stops
    // the top one at 0.4, so a low stack sways less. The 1 prevents division by zero for a single
    // item.
    const auto height = static_cast<float>(std::max({static_cast<int>(_slots.size()) - 1, 1, _designCnt2Lerp}));
    engine::Vec3 ideal = _tlAlignTarget->position();
    for (float index = 0; Slot & slot : _slots) {
        slot.target = engine::SmoothDamp(slot.target, ideal, slot.velocity, _curveAlign.Evaluate(index++ / height), engine::Time::delta());
        slot.item->SyncPos(slot.target, _tlAlignTarget->rotation());
        // Ideal places build on the base, not on the lagging item below, so the lags do not add
        // up.
        ideal += _tlAlignTarget->up() * slot.item->size();
    }
}

/// Items may come before the first frame, and may be destroyed where they lie.
void VirtualStacker::Prepare() {
    Init();
    std::erase_if(_slots, [](const Slot& slot) { return !slot.item; });
}

std::vector<VirtualStacker::Slot>::iterator VirtualStacker::SlotOf(const IStackItem& item) {
    // Items are matched by address, so equal-looking items stay distinct.
    return std::ranges::find_if(_slots, [&item](const Slot& slot) { return slot.item.get() == &item; });
}

void VirtualStacker::Restack() {
    Prepare();
    engine::Vec3 target = _tlAlignTarget->position();
    for (Slot& slot : _slots) {
        // The items' lag is dropped here, but their velocity stays.
        slot.target = target;
        target += _tlAlignTarget->up() * slot.item->size();
    }
}

} // namespace pumvale
