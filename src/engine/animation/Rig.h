#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/base/Ref.h"

namespace engine {

class SceneObject;

/// The objects that a controller's channels drive under one animator, and the pose being built for them.
class Rig {
public:
    /// Takes the objects as they stand now for the rest pose. Channels whose node is missing do nothing.
    Rig(SceneObject& root, const AnimatorController& controller);

    /// Mixes a state into the pose; at weight 1 it replaces what was there.
    void Add(const AnimatorState::Blend& blend, float phase, float weight);
    /// Moves the objects into the pose.
    void Apply() const;

private:
    using Pose = std::vector<Vec4>;

    void Sample(const AnimatorState::Motion& motion, float phase, Pose& pose) const;
    void Mix(Pose& into, const Pose& other, float weight) const;

    const std::vector<AnimatorController::Channel>& _channels;
    std::vector<Ref<SceneObject>> _targets;
    Pose _rest;
    Pose _pose;
};

} // namespace engine
