/*
 * Handles what held items have in common: showing one of several looks, passing state to an
 * optional animator, and moving between anchors. `_skinIdx` is the look that `ShowSkin` acts on,
 * so an old look must be hidden before the index changes. Subclasses decide in `Recycle` what
 * happens when an item is done with.
 */
#include "core/character/items/HandItem.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "foundation/extend/QuonTransformExt.h"
#include "foundation/pool/ObjectPooler.h"

namespace pumvale {

namespace {

constexpr float FLIGHT_HEIGHT = 2.5f;
constexpr float FLIGHT_SECONDS = 0.33f;
constexpr float TURN_SECONDS = 0.2f;

} // namespace

void HandItem::Describe(engine::Fields& field) {
    field.Required("itemType", _itemType);
    field("anim", _anim);
    field("skinObjs", _skinObjs);
}

void HandItem::ShowSkin(bool isShow) {
    if (!_skinObjs.empty()) _skinObjs[_skinIdx]->SetActive(isShow);
}

void HandItem::DisPlayObj(bool isShow, int skinId) {
    ShowSkin(false);
    object().SetActive(isShow);
    if (isShow) ChangeSkin(skinId);
}

void HandItem::ChangeSkin(int skinIdx) {
    // With four looks, 7 becomes 3 and -2 becomes 0. Without looks the inner result is negative
    // and the outer `max` brings it to 0, which `ShowSkin` then ignores.
    _skinIdx = std::max(0, std::min(skinIdx, static_cast<int>(_skinObjs.size()) - 1));
    ShowSkin(true);
}

void HandItem::DisPlayAnim(bool isPlay) {
    if (_anim) _anim->SetBool("isPlay", isPlay);
}

void HandItem::SetActionIdx(int actionIdx) {
    if (_anim) _anim->SetInt("actionIdx", actionIdx);
}

void HandItem::IsSeat(bool isSeat) {
    if (_anim) _anim->SetBool("isSeat", isSeat);
}

void HandItem::ResetParent(engine::SceneObject* anchor) {
    if (!anchor) return Recycle();
    object().SetParent(anchor, false);
    QuonTransformExt::ResetLocal(transform());
}

void HandItem::ChangeParent(engine::SceneObject& anchor, float scale, bool isRecycle, engine::Action callback) {
    // An earlier flight would go on moving the same transform against the new one.
    KillFlight();
    object().SetParent(&anchor);
    transform().SetLocalScale(scale);
    _tlRotate = engine::tween::RotateLocal(transform(), engine::NO_ROTATION, TURN_SECONDS).SetEase(engine::Ease::Linear);
    // The goal is the anchor's local origin, so the item still arrives if the anchor moves
    // meanwhile. The turn is shorter than the flight and is over before landing.
    _tlMove = engine::tween::JumpLocal(transform(), engine::Vec3(0), FLIGHT_HEIGHT, 1, FLIGHT_SECONDS);
    if (!isRecycle) return;

    const auto onArrived = [this, callback = std::move(callback)] {
        // The item is recycled before the callback runs, so the callback must not count on it
        // still being in place.
        Recycle();
        callback();
    };
    _tlMove->OnComplete({this, onArrived});
}

void HandItem::KillFlight() {
    engine::Kill(_tlMove);
    engine::Kill(_tlRotate);
}

void HandItem::ReturnToPool(std::string_view tag) {
    if (const auto pooler = ObjectPooler::inst()) pooler->PutBack2Pool(tag, &object());
}

} // namespace pumvale
