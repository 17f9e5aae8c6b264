/*
 * Translates what a character is doing into parameters on the body's animator, and plays the items
 * in `_lstItem` in turn. `InitOutLook` or the described fields must supply the body before
 * anything is played, since `UpdateAnmSpeed` alone checks `_anmChar`. The item methods share
 * `_curItemIdx`: -1 means that no item is chosen, and playing and stopping both act on the item it
 * points at, so an item has to be stopped before the index moves on. Rides, arguments and dances
 * write the same `actionIdx`, so the latest of them decides it.
 */
#include "core/character/CustomerActor.h"

#include "core/character/Dance.h"
#include "core/character/items/HandItemControl.h"
#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "foundation/base/TimeManager.h"
#include "foundation/extend/QuonTransformExt.h"

namespace pumvale {

namespace {

constexpr float ITEM_CYCLE_SECONDS = 2;
/// A prop's looks for a standing exercise come after those for a lying one.
constexpr int STANDING_SKIN_OFFSET = 3;

// A ride without a pose of its own gives an empty name. `ChangeAnim` then sets no flag, but still
// sets the index and, at the end of the ride, the speed.
std::string_view PoseParameter(RidesType type) {
    switch (type) {
    case RidesType::BenchPress: return "isBenchPress";
    case RidesType::Squat: return "isSquat";
    case RidesType::ButterflyMachine: return "isChestclamp";
    case RidesType::Bike: return "isCycling";
    case RidesType::Dumbbell_Lie: return "isDumbbell_lie";
    case RidesType::Dumbbell_Stand: return "isDumbbell_stand";
    case RidesType::Treadmill: return "isRun";
    default: return {};
    }
}

} // namespace

void CustomerActor::Describe(engine::Fields& field) {
    field("anmChar", _anmChar);
    field("handItemControl", _handItemControl);
}

void CustomerActor::InitOutLook(engine::SceneObject& model) {
    model.SetParent(&object(), false);
    QuonTransformExt::ResetLocal(model);
    _anmChar = model.GetComponent<engine::Animator>();
    _handItemControl = model.GetComponent<HandItemControl>();
}

void CustomerActor::ChangeAnim(RidesType ridesType, bool isTrue, int skinId) {
    _anmChar->SetInt("actionIdx", skinId);
    if (const std::string_view pose = PoseParameter(ridesType); !pose.empty()) _anmChar->SetBool(pose, isTrue);
    // A ride may have been played at another speed or paused, so its end puts the animator back to
    // normal. `_anmSpeed` keeps its value.
    if (!isTrue) _anmChar->speed = 1;
}

void CustomerActor::ChangeAnim(HandItemType handItemType, bool isTrue) {
    if (handItemType == HandItemType::Towel) {
        _anmChar->SetBool("isWipeSweat", isTrue);
    } else if (handItemType == HandItemType::Drinks) {
        _anmChar->SetBool("isDrink", isTrue);
        // The bottle is found through `_curItemIdx`, so the index must still point at the drink
        // when its animation is ended.
        if (HandItem* bottle = currentItem()) bottle->object().SetActive(isTrue);
    }
}

void CustomerActor::ChangeHandItemSkin(RidesType ridesType, bool isShow, int skinId) {
    // Both kinds of exercise share one prop: look 1 for a bench press stays 1, while look 1 for a
    // squat becomes look 4 of the same barbell.
    if (ridesType == RidesType::Squat || ridesType == RidesType::Dumbbell_Stand) skinId += STANDING_SKIN_OFFSET;

    if (ridesType == RidesType::BenchPress || ridesType == RidesType::Squat) {
        _handItemControl->DisPlayHandItem(HandItemType::Barbell, isShow, skinId);
    } else if (ridesType == RidesType::Dumbbell_Lie || ridesType == RidesType::Dumbbell_Stand) {
        _handItemControl->DisPlayHandItem(HandItemType::Dumbbell_Left, isShow, skinId);
        _handItemControl->DisPlayHandItem(HandItemType::Dumbbell_Right, isShow, skinId);
    }
}

HandItem* CustomerActor::currentItem() const {
    return _curItemIdx >= 0 ? _lstItem[_curItemIdx].get() : nullptr;
}

void CustomerActor::AddItem(HandItem& item, bool isPlay) {
    item.ResetParent(_handItemControl->GetItemTf(item.itemType()));
    _lstItem.emplace_back(item);
    if (isPlay) StartLoopAnim();
}

// The first item is played at once and the timer brings on the others. A single item goes on
// playing without a timer. An empty list has to stop here, because `PlayNextItem` takes a
// remainder by the list's size.
void CustomerActor::StartLoopAnim() {
    if (_lstItem.empty()) return;
    PlayNextItem();
    if (_lstItem.size() > 1) TimeManager::Add(ITEM_CYCLE_SECONDS, {this, &CustomerActor::PlayNextItem}, true);
}

// The timer is named by the same object and method that `StartLoopAnim` gave. The index is kept,
// so a later start goes on with the item after this one.
void CustomerActor::StopLoopAnim() {
    TimeManager::Remove({this, &CustomerActor::PlayNextItem}, true);
    StopCurrentItem();
}

void CustomerActor::ClearItem() {
    StopLoopAnim();
    // Stopping comes first because it finds the item through the index and the list. The index is
    // then cleared before the list is emptied, or `currentItem` would read past the end.
    _curItemIdx = -1;
    for (const auto& item : std::exchange(_lstItem, {}))
        if (item) item->Recycle();
}

void CustomerActor::PlayNextItem() {
    StopCurrentItem();
    // With two items the index goes from -1 to 0, then 1, then 0 again.
    _curItemIdx = (_curItemIdx + 1) % static_cast<int>(_lstItem.size());
    PlayCurrentItem();
}

void CustomerActor::PlayCurrentItem() {
    HandItem* item = currentItem();
    if (!item) return;
    // A towel in use is animated in the body's space.
    if (item->itemType() == HandItemType::Towel) item->ResetParent(&object());
    ChangeAnim(item->itemType(), true);
    item->DisPlayAnim(true);
}

void CustomerActor::StopCurrentItem() {
    HandItem* item = currentItem();
    if (!item) return;
    // Undoes the move made in `PlayCurrentItem`, so that the towel hangs from its anchor again.
    if (item->itemType() == HandItemType::Towel) item->ResetParent(_handItemControl->GetItemTf(HandItemType::Towel));
    ChangeAnim(item->itemType(), false);
    item->DisPlayAnim(false);
}

void CustomerActor::OnRest(int actionIdx, bool isSeat) {
    // The upper bound is not drawn. Two items give -1, 0 or 1, and an empty list can give nothing
    // but -1, which is a plain rest.
    _curItemIdx = engine::Random::Range(-1, static_cast<int>(_lstItem.size()));
    HandItem* item = currentItem();
    if (!item) return _anmChar->SetBool("isRest", true);
    PlayCurrentItem();
    item->SetActionIdx(actionIdx);
    item->IsSeat(isSeat);
}

// Which kind of rest it was is not recorded, so both are ended. With no item chosen the second
// step does nothing.
void CustomerActor::OnRestEnd() {
    _anmChar->SetBool("isRest", false);
    StopCurrentItem();
}

void CustomerActor::UpdateSpeed(float speed) {
    _anmChar->SetFloat("speed", speed);
    if (HandItem* item = currentItem()) item->UpdateSpeed(speed);
}

void CustomerActor::UpdateAnmSpeed(float speed) {
    // Kept apart from the animator's own speed, which `StopAnim` overwrites with 0 and has to
    // restore from here.
    _anmSpeed = speed;
    if (_anmChar) _anmChar->speed = speed;
}

void CustomerActor::StopAnim(bool isStop) {
    _anmChar->speed = isStop ? 0 : _anmSpeed;
}

void CustomerActor::DisPlayDance(bool isPlay, int danceidx) {
    SetDance(*_anmChar, isPlay, danceidx);
}

void CustomerActor::OnArgue(bool isArgue, int argueAnimIdx) {
    _anmChar->SetInt("actionIdx", argueAnimIdx);
    _anmChar->SetBool("isArgue", isArgue);
}

void CustomerActor::OnHurt(bool isHurt) {
    _anmChar->SetBool("isHurt", isHurt);
}

void CustomerActor::OnSleep(bool isSleep) {
    _anmChar->SetBool("isSleep", isSleep);
}

void CustomerActor::OnSwim(bool isSwim) {
    _anmChar->SetBool("isSwim", isSwim);
}

void CustomerActor::OnRun(bool isRun) {
    _anmChar->SetBool("isRunRace", isRun);
}

void CustomerActor::SetRunFast(bool isFast) {
    _anmChar->SetBool("isRunFast", isFast);
}

void CustomerActor::SetRunOver(bool isOver) {
    _anmChar->SetBool("isRunOver", isOver);
}

void CustomerActor::SetAnimLoop(bool isLoop) {
    _anmChar->SetBool("isLoop", isLoop);
}

void CustomerActor::SetAnimTrg() {
    _anmChar->SetTrigger("trg");
}

} // namespace pumvale
