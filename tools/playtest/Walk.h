#pragma once

#include "engine/base/Math.h"

namespace playtest {

/// Steers the joystick along a path until the player stands at that point of the floor, or as near to it as there is floor.
/// Refuses when a window comes up on the way, or when the time is over. The finger is lifted in every case.
void Walk(engine::Vec2 point, float seconds);

} // namespace playtest
