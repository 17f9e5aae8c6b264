#pragma once

#include "engine/base/Math.h"

namespace engine {
class Camera;
}

/// Conversions between pixels, density-independent points, UI units and the world.
namespace pumvale::UnitCvtUtil {

int Pix2DP(float pix);
/// Rounded, where `Pix2DP` cuts off.
engine::IVec2 Size2DP(engine::Vec2 size);
engine::Vec2 UISize2Pix(engine::Vec2 size);

/// Through the main camera. A point behind it is not mirrored.
engine::Vec2 WorldPos2GlobalPos(engine::Vec3 pos);
/// Between pixels from the bottom left and pixels from the top left, either way.
engine::Vec2 ScreenPos2NativePos(engine::Vec2 pos);
/// The level direction that a stick's axes mean as the camera sees it, by default the main one: a unit vector, or zero.
engine::Vec3 CamRelativeDirection(float horizontal, float vertical, const engine::Camera* cam = nullptr);

} // namespace pumvale::UnitCvtUtil
