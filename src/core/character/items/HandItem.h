#pragma once

#include "core/character/CharacterTypes.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Tween;
} // namespace engine

namespace pumvale {

/// Something that a character holds or carries. It has several looks and may have an animator of its own.
class HandItem : public engine::Component {
public:
    HandItemType itemType() const { return _itemType; }

    virtual void DisPlayObj(bool isShow, int skinId);
    virtual void DisPlayAnim(bool isPlay);
    virtual void UpdateSpeed(float /*value*/) {}
    virtual void Recycle() {}
    virtual void ChangeSkin(int skinIdx);
    virtual void SetActionIdx(int actionIdx);
    virtual void IsSeat(bool isSeat);

    /// Snaps to the anchor. Without one the item is recycled.
    void ResetParent(engine::SceneObject* anchor);
    /// Flies to the anchor in an arc. With `isRecycle` it is recycled on arrival, and only then is `callback` used.
    void ChangeParent(engine::SceneObject& anchor, float scale, bool isRecycle = false, engine::Action callback = {});

    /// Fields: `itemType`, `skinObjs`, `anim` (optional).
    void Describe(engine::Fields& field) override;

protected:
    /// Shows or hides the look that is chosen.
    void ShowSkin(bool isShow);
    void ReturnToPool(std::string_view tag);

    engine::Ref<engine::Animator> _anim;
    std::vector<engine::Ref<engine::SceneObject>> _skinObjs;
    int _skinIdx = 0;

private:
    void KillFlight();

    HandItemType _itemType = HandItemType::None;
    engine::Ref<engine::Tween> _tlMove;
    engine::Ref<engine::Tween> _tlRotate;
};

} // namespace pumvale
