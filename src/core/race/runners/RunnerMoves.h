#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Tween;
}

// What the player's runner and the rivals do alike.
namespace pumvale {

/// Dives from the starting block, with a splash at `splashPoint` on the way.
engine::Tween& Dive(engine::Component& swimmer, engine::Ref<engine::SceneObject> splashPoint);
/// Brings `speed`, a member of `runner`, down to 0 beyond the finish line.
engine::Tween& RunOut(engine::Component& runner, float& speed);

} // namespace pumvale
