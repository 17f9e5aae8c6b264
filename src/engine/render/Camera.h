#pragma once

#include "engine/base/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instances.h"
#include "engine/scene/Layers.h"

namespace engine {

/// The eye through which the scene is drawn. It looks along its object's +z and fills the `Screen`.
class Camera final : public Component, public Instances<Camera> {
public:
    /// The oldest running camera; null when there is none.
    static Camera* Main();

    /// Vertical, in degrees.
    float fieldOfView = 33;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 1;
    float farClip = 400;
    LayerMask cullingMask;
    Color skyTop{0.36f, 0.72f, 1};
    Color skyBottom{0.82f, 0.94f, 1};

    /// x and y run from 0 to 1 from the bottom left; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    /// The same, with x and y in pixels.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;

    /// Ask it whether a box is in sight: `view().Sees(bounds)`.
    View view() const;

    void Describe(Fields& field) override;

private:
    Vec2 HalfExtentAt(float distance) const;
};

} // namespace engine
