/*
 * Once per update, the brain moves its `Camera` to the live virtual camera's view. When the live
 * one changes, it notes the present position, rotation and field of view, picks a blend by the two
 * cameras' names and eases from there to the new view. The goal is read anew each time, so a blend
 * follows a target that is still moving.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraBlend::Describe(Fields& field) {
    field("from", from);
    field("to", to);
    field("seconds", seconds);
    field("ease", ease);
}

CameraBlend CameraBrain::FindBlend(std::string_view from, std::string_view to) const {
    // The first match wins, so entries with names must stand before "*" entries that would also
    // match.
    for (const CameraBlend& blend : blends)
        if ((blend.from == from || blend.from == "*") && (blend.to == to || blend.to == "*")) return blend;
    return {};
}

void CameraBrain::UpdateAll() {
    ForEachRunning([](CameraBrain& brain) { brain.Update(); });
}

void CameraBrain::Update() {
    VirtualCamera* live = VirtualCamera::Live();
    Camera* camera = GetComponent<Camera>();
    if (!live || !camera) return;

    if (live != _live) {
        // Starting from the present view, not from the old camera's, keeps a blend that is cut short smooth.
        _blend = _live ? FindBlend(_live->object().name, live->object().name) : CameraBlend();
        _blendTime = 0;
        _startPosition = transform().position();
        _startRotation = transform().rotation();
        _startFieldOfView = camera->fieldOfView;
        // Comes last, since choosing the blend above needs the previous camera.
        _live = live;
    }
    // Runs before the goal is read below, so the view uses this frame's tracking.
    live->Track(Time::delta());
    _blendTime = std::min(_blendTime + Time::delta(), _blend.seconds);

    // A blend of 0 seconds takes the second branch, which avoids dividing by zero and cuts
    // straight to the goal. At 0.5 of 2 seconds, the ease gets 0.25.
    const float t = _blendTime < _blend.seconds ? Eased(_blend.ease, _blendTime / _blend.seconds) : 1;
    const Transform& goal = live->transform();
    transform().SetPosition(glm::mix(_startPosition, goal.position(), t));
    transform().SetRotation(t == 1 ? goal.rotation() : Slerp(_startRotation, goal.rotation(), t));
    camera->fieldOfView = glm::mix(_startFieldOfView, FittedFieldOfView(live->fieldOfView), t);
}

float CameraBrain::FittedFieldOfView(float degrees) const {
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    if (aspect >= minAspect) return degrees;
    // On a screen narrower than `minAspect`, widens the vertical angle so that the width seen
    // stays that of `minAspect`. For 60 degrees, minAspect 1.6 and aspect 0.8, tan(30°) doubles to
    // 1.155, giving about 98 degrees.
    return 2 * glm::degrees(std::atan(std::tan(glm::radians(degrees / 2)) * minAspect / aspect));
}

void CameraBrain::Describe(Fields& field) {
    field("blends", blends);
    field("minAspect", minAspect);
}

} // namespace engine
