#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A view that the real camera can take: this object's placement and a field of view. The one enabled last is live.
class VirtualCamera final : public Component {
public:
    float fieldOfView = 33;
    /// When set, the view stays `offset` away from it, along the world's axes.
    Ref<SceneObject> follow;
    Vec3 offset{0};
    /// For each axis, the seconds in which it makes up nearly all of its lag behind `follow`.
    Vec3 damping{0};
    /// When set, the view turns to the point `lookOffset` away from it.
    Ref<SceneObject> lookAt;
    Vec3 lookOffset{0};

    /// Null when none is enabled.
    static VirtualCamera* Live();
    /// Moves on by one frame. The first time after being enabled it starts without lag.
    void Track(float seconds);

    void Describe(Fields& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isSettled = false;
};

} // namespace engine
