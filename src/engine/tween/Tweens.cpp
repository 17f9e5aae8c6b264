/*
 * Builds the ready-made tweens on Tween::Start. Each transform tween passes an outer lambda that
 * reads the starting value once the delay is over, and returns an inner one that writes a value
 * for each eased progress. The vector tweens share Animate, which takes the getter and setter from
 * a Property and the path from a shape, while the rotations bring their own lambdas.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/Transform.h"

namespace engine::tween {
namespace {

/// One of a transform's vectors.
struct Property {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

constexpr Property POSITION{&Transform::position, &Transform::SetPosition};
constexpr Property LOCAL_POSITION{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr Property SCALE{&Transform::localScale, &Transform::SetLocalScale};

/// `shape` gives the value from the one at the start and the progress.
template <class F>
Tween& Animate(Transform& target, Property property, float seconds, F shape) {
    // The target is captured by reference and is also the owner, so Seek stops before the step
    // once the target is gone.
    return Tween::Start(target, seconds, [=, &target] {
        return [=, &target, from = (target.*property.get)()](float t) { (target.*property.set)(shape(from, t)); };
    });
}

Tween& ToVector(Transform& target, Property property, Vec3 to, float seconds) {
    return Animate(target, property, seconds, [to](Vec3 from, float t) { return glm::mix(from, to, t); });
}

/// Leaves the other two axes to whoever else moves them.
Tween& AlongAxis(Transform& target, Property property, Axis axis, float to, float seconds) {
    // The index relies on X, Y and Z counting from 0 in the order of a vector's components.
    return Animate(target, property, seconds, [=, &target, index = static_cast<int>(axis)](Vec3 from, float t) {
        // Read afresh at each step: with the starting vector, two tweens on different axes would
        // undo each other.
        Vec3 value = (target.*property.get)();
        value[index] = glm::mix(from[index], to, t);
        return value;
    });
}

Tween& InArcs(Transform& target, Property property, Vec3 to, float height, int jumps, float seconds) {
    const auto shape = [=](Vec3 from, float t) {
        // With 2 jumps, a progress of 0.25 is 0.5 into the first arc, where 4 * 0.5 * 0.5 gives
        // the full height. At 1 the fraction is 0, so the motion ends exactly on its goal.
        const float inArc = glm::fract(t * static_cast<float>(jumps));
        return glm::mix(from, to, t) + UP * (4 * height * inArc * (1 - inArc));
    };
    // Replaces the default ease, so that all arcs take equally long.
    return Animate(target, property, seconds, shape).SetEase(Ease::Linear);
}

} // namespace

Tween& Delay(const Object& owner, float seconds, Action then) {
    // The call takes the completion slot, so a later OnComplete on the returned tween replaces it.
    return Tween::Start(owner, seconds, [] { return [](float) {}; }).OnComplete(std::move(then));
}

Tween& Move(Transform& target, Vec3 to, float seconds) {
    return ToVector(target, POSITION, to, seconds);
}

Tween& Move(Transform& target, Axis axis, float to, float seconds) {
    return AlongAxis(target, POSITION, axis, to, seconds);
}

Tween& MoveLocal(Transform& target, Vec3 to, float seconds) {
    return ToVector(target, LOCAL_POSITION, to, seconds);
}

Tween& MoveLocal(Transform& target, Axis axis, float to, float seconds) {
    return AlongAxis(target, LOCAL_POSITION, axis, to, seconds);
}

Tween& Scale(Transform& target, Vec3 to, float seconds) {
    return ToVector(target, SCALE, to, seconds);
}

Tween& Scale(Transform& target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween& Scale(Transform& target, Axis axis, float to, float seconds) {
    return AlongAxis(target, SCALE, axis, to, seconds);
}

Tween& Rotate(Transform& target, Quat to, float seconds) {
    return Tween::Start(target, seconds, [&target, to] {
        return [&target, to, from = target.rotation()](float t) { target.SetRotation(Slerp(from, to, t)); };
    });
}

Tween& RotateLocal(Transform& target, Quat to, float seconds) {
    return Tween::Start(target, seconds, [&target, to] {
        return [&target, to, from = target.localRotation()](float t) { target.SetLocalRotation(Slerp(from, to, t)); };
    });
}

Tween& Spin(Transform& target, Vec3 degrees, float seconds) {
    return Tween::Start(target, seconds, [&target, degrees] {
        // Scales the angles instead of blending two rotations, which would lose full turns: 720
        // degrees at 0.25 is a turn of 180.
        return [&target, degrees, from = target.localRotation()](float t) { target.SetLocalRotation(from * FromEuler(degrees * t)); };
    });
}

Tween& Jump(Transform& target, Vec3 to, float height, int jumps, float seconds) {
    return InArcs(target, POSITION, to, height, jumps, seconds);
}

Tween& JumpLocal(Transform& target, Vec3 to, float height, int jumps, float seconds) {
    // The offset is added to the local position, so these arcs rise along UP in the parent's
    // space.
    return InArcs(target, LOCAL_POSITION, to, height, jumps, seconds);
}

} // namespace engine::tween
