/*
 * Keeps the enabled cameras in a list whose last entry is live, and moves a camera after its
 * target with damped lag.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/base/Fields.h"

namespace engine {
namespace {

constexpr float LAG_LEFT_AFTER_DAMPING = 0.01f;

std::vector<VirtualCamera*> enabledCameras;

} // namespace

VirtualCamera* VirtualCamera::Live() {
    return enabledCameras.empty() ? nullptr : enabledCameras.back();
}

void VirtualCamera::Track(float seconds) {
    if (follow) {
        const Vec3 goal = follow->position() + offset;
        Vec3 lag = _isSettled ? transform().position() - goal : Vec3(0);
        // The power makes the result independent of the frame rate: with a damping of 0.5, a frame
        // of 0.25 s leaves a tenth of the lag, and two of them a hundredth, as one of 0.5 s would.
        for (int axis = 0; axis < 3; ++axis) lag[axis] *= damping[axis] > 0 ? std::pow(LAG_LEFT_AFTER_DAMPING, seconds / damping[axis]) : 0;
        transform().SetPosition(goal + lag);
    }
    // Comes after the move, because the direction depends on the new position.
    if (lookAt) transform().LookAt(lookAt->position() + lookOffset);
    _isSettled = true;
}

void VirtualCamera::Describe(Fields& field) {
    field("fieldOfView", fieldOfView);
    field("follow", follow);
    field("offset", offset);
    field("damping", damping);
    field("lookAt", lookAt);
    field("lookOffset", lookOffset);
}

void VirtualCamera::OnEnable() {
    _isSettled = false;
    enabledCameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    // If this one was live, the camera enabled before it takes over again.
    std::erase(enabledCameras, this);
}

} // namespace engine
