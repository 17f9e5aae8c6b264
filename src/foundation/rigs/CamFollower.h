#pragma once

#include "engine/tween/Tween.h"
#include "foundation/base/SingletonMonoBase.h"

namespace pumvale {

class CamZoomer;

/// A camera that follows a target at an offset, to which a `CamZoomer` adds a framing of its own.
class CamFollower final : public SingletonMonoBase<CamFollower> {
public:
    engine::Ref<engine::Transform> player;
    bool isFollower = true;
    /// The owner calls `Following`; it does not run by itself.
    bool useHandleFollow = false;
    engine::Vec3 offsetStandPos{0};
    engine::Vec3 offsetStandRotate{0};
    /// The smoothing time; none unless it is above 0.
    float smoothZoomingSpeed = -1;
    engine::Vec3 smoothVelocity{0};
    engine::Vec3 posZooming{0};
    engine::Vec3 rotZooming{0};

    void Following();
    /// Moves to the zoomer's view, unless that is the active one. Null stops where it is.
    void Zooming(CamZoomer* zoomer);
    /// Takes over another camera's placement as the present framing.
    void SyncCam2Zooming(const engine::Transform& tfCam);

    void Describe(engine::Fields& field) override;

private:
    void OnLateUpdate() override;

    engine::Ref<CamZoomer> _curZoomer;
};

/// One framed view for a `CamFollower`.
class CamZoomer final : public engine::Component {
public:
    float dur = 0.2f;
    engine::Ease ease = engine::Ease::Linear;
    engine::Vec3 pos{0};
    engine::Vec3 rot{0};
    /// If set, the follower's new target.
    engine::Ref<engine::Transform> tlTgt;

    /// A zoomer, on an object of its own, that returns the follower to its plain offsets.
    static CamZoomer& Zeroer(engine::Ease ease, float dur);

    void Zooming(CamFollower& cam);
    void Stop();

    void Describe(engine::Fields& field) override;

private:
    bool _zeroOffset = false;
    engine::Ref<engine::Tween> _move, _turn;
};

} // namespace pumvale
