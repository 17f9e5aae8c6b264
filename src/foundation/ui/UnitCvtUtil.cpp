/*
 * Converts lengths by screen density and UI scale, flips the y axis of screen positions, and turns
 * stick input into a direction relative to a camera.
 */
#include "foundation/ui/UnitCvtUtil.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Stage.h"
#include "foundation/extend/Vectors.h"

namespace pumvale::UnitCvtUtil {

using engine::Camera;
using engine::Screen;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float POINTS_PER_INCH = 160;

} // namespace

int Pix2DP(float pix) {
    return static_cast<int>(pix * POINTS_PER_INCH / Screen::dpi);
}

engine::IVec2 Size2DP(Vec2 size) {
    // Adding a half before the cut rounds: at 320 dpi, 101 pixels are 50.5 points, which gives 51
    // here and 50 in Pix2DP.
    return size * POINTS_PER_INCH / Screen::dpi + 0.5f;
}

Vec2 UISize2Pix(Vec2 size) {
    return size * engine::ui::Stage::scaleFactor();
}

Vec2 WorldPos2GlobalPos(Vec3 pos) {
    return ScreenPos2NativePos(engine::Ref(Camera::Main())->WorldToScreen(pos));
}

Vec2 ScreenPos2NativePos(Vec2 pos) {
    return {pos.x, static_cast<float>(Screen::height()) - pos.y};
}

Vec3 CamRelativeDirection(float horizontal, float vertical, const Camera* cam) {
    using QuonVector3Ext::Flat;
    const engine::Transform& eye = engine::Ref(cam ? cam : Camera::Main())->transform();
    // Normalizing drops the strength of the push: a stick moved a fifth of the way forward gives
    // the same vector as one moved fully.
    return engine::Normalized(Flat(eye.forward()) * vertical + Flat(eye.right()) * horizontal);
}

} // namespace pumvale::UnitCvtUtil
