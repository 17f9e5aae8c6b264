#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace pumvale {

inline constexpr float POP_SECONDS = 0.5f;
inline constexpr float POP_TINY_SCALE = 0.01f;

/// Shows the object at the scale `from`, and lets it spring to `to`.
inline engine::Tween& PopIn(engine::SceneObject& object, engine::Vec3 to, engine::Vec3 from = engine::Vec3(POP_TINY_SCALE)) {
    object.SetLocalScale(from);
    object.SetActive(true);
    return engine::tween::Scale(object, to, POP_SECONDS).SetEase(engine::Ease::OutBack);
}

} // namespace pumvale
