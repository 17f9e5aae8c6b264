/*
 * Scalar helpers, vector steps and rotations, with degrees at the interface and radians only
 * inside. Angles that come out of `ToEuler` and `DeltaAngle` pass through `Wrapped`, and
 * directions through `UnitOrZero`, so that a zero vector yields zero instead of NaN.
 * `RotateTowards` builds on `AngleBetween` and `Slerp`.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float TINY = 1e-5f;

// Brings an angle into 0 up to but not including 360: -90 has floor(-0.25) = -1 and gives 270. A
// tiny negative angle would round to 360 itself, hence the snap to 0.
float Wrapped(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped > 359.9999f ? 0 : wrapped;
}

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > TINY ? vector / length : Vector(0);
}

} // namespace

float InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Ends in falling order work: from 10 to 0, the value 4 gives
    // -6 / -10 = 0.6.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 is over 180 and becomes -20.
    const float turn = Wrapped(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // Returning `to` itself lands exactly on the target. The zero test keeps a negative step from
    // dividing by zero there.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    // The steps below solve the damped spring exactly rather than approximately, so a long frame
    // cannot make it overshoot into growing swings. From 1 to 0 at rest, with smoothTime 1 and
    // deltaTime 0.5: stiffness 2, decay 0.368, push 1, result 0.736.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = from - to;
    const Vec3 push = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * push) * decay;
    return to + (offset + push) * decay;
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Positive pitch looks down, hence the minus sign.
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    const bool upright = level < 1e-4f;
    const float yaw = upright ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(forward.x, forward.z);
    const float roll = upright ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {Wrapped(glm::degrees(pitch)), Wrapped(glm::degrees(yaw)), Wrapped(glm::degrees(roll))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NO_ROTATION;
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` runs along `up`, so their cross product is zero. Take the part of RIGHT at right
    // angles to z instead, or of UP when z itself lies close to the x axis.
    if (x == Vec3(0)) x = Normalized(glm::cross(z, glm::cross(std::abs(z.x) < 0.9f ? RIGHT : UP, z)));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // push the dot product past 1, where acos gives NaN.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scales first, then rotates, then moves: each column is where one scaled axis ends up.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace engine
