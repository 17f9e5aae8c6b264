#pragma once

#include "engine/base/Math.h"

namespace engine {
class Transform;
class Tween;
} // namespace engine

namespace pumvale {

/// Lets a new thing spring up from nothing to `scale`.
engine::Tween& PopIn(engine::Transform& target, engine::Vec3 scale);
/// A splash of water with the place and the size of `point`.
void PopSplash(const engine::Transform& point);

} // namespace pumvale
