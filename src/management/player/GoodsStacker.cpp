/*
 * Carries items one at a time between the hands and the shelf, stand or can whose trigger is met.
 * OnTriggerEnter chooses the transfer, Begin starts a timer, and Step moves an item on each tick
 * until a transfer function returns false or the trigger is left; both lead to End. Only one
 * transfer runs at a time. The items form a stack, so the last one taken is the first handed over.
 */
#include "management/player/GoodsStacker.h"

#include "core/character/items/HandItem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/base/MsgType.h"
#include "foundation/base/QuonTags.h"
#include "foundation/base/TimeManager.h"
#include "foundation/sound/SoundCache.h"
#include "management/items/GarbageCan.h"
#include "management/items/ItemFacilities.h"
#include "management/items/ItemStorage.h"
#include "management/player/PlayerControl.h"
#include "services/analytics/AnalysticsUtil.h"

namespace pumvale {

namespace {

// One item a step, so ten items take about a second.
constexpr float STEP_SECONDS = 0.1f;
constexpr float GET_SOUND_SECONDS = 0.03f;
constexpr float PUT_SOUND_SECONDS = 0.06f;

/// The `T` that this collider belongs to, if it has that tag.
template <class T>
T* OwnerOf(const engine::Collider& collider, std::string_view tag) {
    return collider.tag() == tag ? collider.object().GetComponentInParent<T>() : nullptr;
}

} // namespace

void GoodsStacker::Describe(engine::Fields& field) {
    field("lstDrinkTf", _lstDrinkTf);
    field("lstTowelTf", _lstTowelTf);
    field("anim", _anim);
    field("isPlayer", _isPlayer);
}

void GoodsStacker::SetCanStok(bool canStok) {
    _canStok = canStok;
    if (!canStok) return;
    // So that the shelf at which it already stands is entered anew.
    const engine::Ref trigger = GetComponent<engine::Collider>();
    trigger->SetEnabled(false);
    trigger->SetEnabled(true);
}

void GoodsStacker::PlayWorkAnim(bool isWork) {
    if (_anim)
        _anim->SetBool("isWork", isWork);
    else
        PlayerControl::inst()->PlayWork(isWork);
}

void GoodsStacker::OnTriggerEnter(engine::Collider& other) {
    // Also protects the tag below, which OnTriggerExit needs until the running transfer ends.
    if (_transfer != Transfer::None) return;
    _partnerTag = other.tag();
    if (auto* shelf = OwnerOf<ItemStorage>(other, QuonTags::ItemStorage)) EnterShelf(*shelf);
    if (auto* stand = OwnerOf<ItemFacilities>(other, QuonTags::ItemBuy)) EnterStand(*stand);
    if (auto* can = OwnerOf<GarbageCan>(other, QuonTags::GarbageCan); can && hasItem()) Begin(Transfer::Discard, *can);
}

void GoodsStacker::OnTriggerStay(engine::Collider& other) {
    // A porter cannot step out and in again, as the player would, when there is something to do where he already stands. A full
    // stand is not such a place: it would be taken from its customers every few frames for nothing.
    if (_isPlayer || _canStok) return;
    // Empty hands ask the shelf again, which matters when it had nothing to give on arrival.
    if (!hasItem()) {
        if (other.tag() == QuonTags::ItemStorage) OnTriggerEnter(other);
    } else if (auto* stand = OwnerOf<ItemFacilities>(other, QuonTags::ItemBuy); stand && stand->needCount() > 0) {
        OnTriggerEnter(other);
    }
}

void GoodsStacker::OnTriggerExit(engine::Collider& other) {
    // The trigger may sit on a child of the partner, hence the test by descent. The tag keeps the
    // exit from a differently tagged trigger of the same partner from ending the transfer.
    if (_partner && other.tag() == _partnerTag && other.object().IsChildOf(_partner->object())) End();
}

void GoodsStacker::EnterShelf(ItemStorage& shelf) {
    // The player takes on the type of the shelf, while a porter keeps the type it was given and
    // ignores other shelves. If the shelf then yields nothing, End clears the player's type again.
    if (_isPlayer && !hasItem()) _itemType = shelf.itemType();
    if (shelf.itemType() != _itemType) return;
    if (!hasItem())
        Begin(Transfer::Load, shelf);
    else if (_canStok)
        Begin(Transfer::PutBack, shelf);
}

void GoodsStacker::EnterStand(ItemFacilities& stand) {
    // A full stand is taken too, and handed back at the first step: that is what starts the box beside it, and shows it the first time.
    if (!hasItem() || stand.itemType() != _itemType || stand.loadItemMode() == LoadItemMode::AUTO) return;
    stand.SetLoadItemMode(LoadItemMode::MANUAL);
    if (_isPlayer) stand.FillingEnd();
    Begin(Transfer::Unload, stand);
}

// The kind must match the partner's class, because Step casts by it without a test. PutBack,
// Unload and Discard also need an item in hand, since HandOver takes the last one unchecked.
void GoodsStacker::Begin(Transfer transfer, engine::Component& partner) {
    _transfer = transfer;
    _partner = partner;
    _isAnalysticsUtil = true;
    TimeManager::Add(STEP_SECONDS, {this, &GoodsStacker::Step}, true, this);
}

void GoodsStacker::End() {
    TimeManager::Remove(this);
    // Only with empty hands, because the type also selects the places and the capacity for what is
    // held.
    if (_isPlayer && !hasItem()) _itemType = HandItemType::None;
    _transfer = Transfer::None;
    // The cast gives null for a shelf or a can, so only a stand has its mode changed.
    if (auto* stand = std::exchange(_partner, nullptr).As<ItemFacilities>()) stand->SetLoadItemMode(LoadItemMode::STOP);
}

void GoodsStacker::Step() {
    bool goesOn = false;
    switch (_transfer) {
    case Transfer::Load: goesOn = Load(*_partner.As<ItemStorage>()); break;
    case Transfer::PutBack: goesOn = PutBack(*_partner.As<ItemStorage>()); break;
    case Transfer::Unload: goesOn = Unload(*_partner.As<ItemFacilities>()); break;
    case Transfer::Discard: goesOn = Discard(*_partner.As<GarbageCan>()); break;
    case Transfer::None: break;
    }
    if (!goesOn) End();
}

bool GoodsStacker::Load(ItemStorage& shelf) {
    // Room is tested before the shelf is asked, so that no item is taken that has no place. A
    // carry number of 12 with 10 places gives room for 10.
    HandItem* item = count() < capacity() ? shelf.GetItem() : nullptr;
    if (!item) return false;
    // The count before adding is the index of the next free place: with 3 items held, the new one
    // goes to place 3, the fourth from the bottom.
    item->ChangeParent(*places()[count()], 1);
    _lstitem.emplace_back(item);
    PlayWorkAnim(true);
    SoundCache::PlayOneShotIntv(SoundCache::water_get, 1, GET_SOUND_SECONDS);
    Report();
    return count() < capacity();
}

bool GoodsStacker::PutBack(ItemStorage& shelf) {
    // Tested before HandOver, which would otherwise take an item out of the hands with no room for
    // it on the shelf.
    if (shelf.isFullyLoaded()) return false;
    shelf.AddItem(HandOver());
    return hasItem();
}

bool GoodsStacker::Unload(ItemFacilities& stand) {
    if (stand.needCount() <= 0) return false;
    stand.AddItem(HandOver());
    MsgType::ITEM_REFILL_COMPLETED(_itemType);
    // Covers hands that run empty before the stand is full; a stand that needs nothing has already
    // returned above.
    if (!hasItem()) stand.FillingEnd();
    return hasItem();
}

bool GoodsStacker::Discard(GarbageCan& can) {
    can.RecycleWaterBottle(HandOver());
    return hasItem();
}

HandItem& GoodsStacker::HandOver() {
    HandItem& item = *_lstitem.back();
    _lstitem.pop_back();
    // After the removal, so that handing over the last item ends the carrying animation.
    PlayWorkAnim(hasItem());
    SoundCache::PlayOneShotIntv(SoundCache::water_put, 1, PUT_SOUND_SECONDS);
    Report();
    return item;
}

void GoodsStacker::Report() {
    // Begin sets the flag and the first item moved clears it, so a transfer of ten items is
    // reported once. It has to happen before End, which resets the transfer and may reset the
    // type.
    if (!std::exchange(_isAnalysticsUtil, false)) return;
    const bool isWater = _itemType == HandItemType::Drinks;
    if (_transfer == Transfer::Load)
        (isWater ? AnalysticsUtil::CollectWaterUp : AnalysticsUtil::CollectTowelUp)(_isPlayer);
    else if (_transfer == Transfer::Unload)
        (isWater ? AnalysticsUtil::CollectWaterDown : AnalysticsUtil::CollectTowelDown)(_isPlayer);
    else
        (isWater ? AnalysticsUtil::CollectWaterThrow : AnalysticsUtil::CollectTowelThrow)(_transfer == Transfer::Discard);
}

} // namespace pumvale
