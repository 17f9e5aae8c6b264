/*
 * Converts points between the world, the viewport and screen pixels, and builds the view that the
 * scene is drawn with. Both rest on HalfExtentAt, so a converted point agrees with the picture.
 * The object's scale plays no part.
 */
#include "engine/render/Camera.h"

#include "engine/base/Fields.h"
#include "engine/input/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

Camera* Camera::Main() {
    Camera* oldest = nullptr;
    // Keeps the first camera visited, so this relies on the oldest coming first.
    ForEachRunning([&](Camera& camera) { oldest = oldest ? oldest : &camera; });
    return oldest;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 local = glm::conjugate(transform().rotation()) * (world - transform().position());
    // In the eye's own plane a perspective view has no extent, and the next line would divide by
    // zero.
    if (local.z == 0 && !orthographic) return Vec3(0);
    // Behind a perspective camera the extent is negative, which mirrors x and y, so check z before
    // using them.
    return {Vec2(local) / HalfExtentAt(local.z) / 2.0f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
    return transform().position() + transform().rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    return WorldToViewport(world) * Vec3(Screen::size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return ViewportToWorld(screen / Vec3(Screen::size(), 1));
}

View Camera::view() const {
    // The projection takes its edges on the near plane, so the extent is measured there.
    const Vec2 half = HalfExtentAt(nearClip);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    const Vec3 position = transform().position();
    const Quat rotation = transform().rotation();
    // With w = 0 this is a direction towards the viewer, the same for every point, since
    // orthographic sight lines are parallel.
    const Vec4 eye = orthographic ? Vec4(rotation * -FORWARD, 0) : Vec4(position, 1);
    return {projection * glm::inverse(ComposeMatrix(position, rotation, Vec3(1))), eye, rotation};
}

void Camera::Describe(Fields& field) {
    field("fieldOfView", fieldOfView);
    field("orthographic", orthographic);
    field("orthographicSize", orthographicSize);
    field("near", nearClip);
    field("far", farClip);
    field("cullingMask", cullingMask);
    field("skyTop", skyTop);
    field("skyBottom", skyBottom);
    field.Check(nearClip > 0 && farClip > nearClip, "near must lie between 0 and far");
}

Vec2 Camera::HalfExtentAt(float distance) const {
    // At 90 degrees and distance 10 half the height is 10; a 900 by 1600 screen then makes half
    // the width 5.625.
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2) * distance;
    const Vec2 screen = Screen::size();
    return {halfHeight * screen.x / screen.y, halfHeight};
}

} // namespace engine
