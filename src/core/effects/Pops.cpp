/*
 * Wraps a scale-up tween and a pooled water splash as single calls.
 */
#include "core/effects/Pops.h"

#include "engine/tween/Tweens.h"
#include "foundation/pool/ObjectPooler.h"

namespace pumvale {

engine::Tween& PopIn(engine::Transform& target, engine::Vec3 scale) {
    target.SetLocalScale(0.01f);
    // The easing overshoots `scale` before settling; the tween is returned so that a caller can
    // chain on it.
    return engine::tween::Scale(target, scale, 0.5f).SetEase(engine::Ease::OutBack);
}

void PopSplash(const engine::Transform& point) {
    engine::SceneObject& splash = ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::WATERFX, point.position(), point.rotation());
    splash.SetLocalScale(point.localScale());
}

} // namespace pumvale
