#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Instances.h"
#include "engine/tween/Ease.h"

namespace engine {

class VirtualCamera;

/// How the view glides from one virtual camera to another. They go by the names of their objects; "*" stands for any.
struct CameraBlend {
    std::string from = "*";
    std::string to = "*";
    float seconds = 0;
    Ease ease = Ease::InOutSine;

    void Describe(Fields& field);
};

/// Sits on the real camera and gives it the view of the live virtual camera, blending when that becomes another.
class CameraBrain final : public Component, public Instances<CameraBrain> {
public:
    std::vector<CameraBlend> blends;
    /// On a screen narrower than this (width over height) the view grows upwards and downwards, and loses nothing at the sides.
    float minAspect = 0;

    /// The first blend that fits the pair, or a cut.
    CameraBlend FindBlend(std::string_view from, std::string_view to) const;

    static void UpdateAll();
    void Describe(Fields& field) override;

private:
    void Update();
    float FittedFieldOfView(float degrees) const;

    Ref<VirtualCamera> _live;
    CameraBlend _blend;
    float _blendTime = 0;
    Vec3 _startPosition{0};
    Quat _startRotation = NO_ROTATION;
    float _startFieldOfView = 0;
};

} // namespace engine
