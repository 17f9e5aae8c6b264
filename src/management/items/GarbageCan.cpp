/*
 * Sends items flying into the can and keeps its lid open while at least one is on its way.
 */
#include "management/items/GarbageCan.h"

#include "core/character/items/HandItem.h"
#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"
#include "foundation/base/MsgType.h"

namespace pumvale {

void GarbageCan::Describe(engine::Fields& field) {
    field.Required("tfRecycle", _tfRecycle);
}

void GarbageCan::RecycleWaterBottle(HandItem& item) {
    // A count rather than a flag: with two items in flight, the first arrival leaves 1 and the lid
    // stays open.
    ++_recycleCount;
    UpdateLid();
    item.ChangeParent(*_tfRecycle, 1, true, {this, &GarbageCan::OnRecycleEnd});
    MsgType::ITEM_REFILL_COMPLETED(item.itemType());
}

void GarbageCan::OnRecycleEnd() {
    --_recycleCount;
    UpdateLid();
}

void GarbageCan::UpdateLid() {
    if (auto* anim = GetComponent<engine::Animator>()) anim->SetBool("isOpen", _recycleCount > 0);
}

} // namespace pumvale
