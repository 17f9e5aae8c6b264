#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

// The usual tweens: `_pop = tween::Scale(object(), 1, 0.5f).SetEase(Ease::OutBack);`. Those of a transform belong to that transform,
// and start from wherever it stands when their delay is over.
namespace engine::tween {

/// Hands `set` each value on the way. `T` is a float, a vector, a colour or an int (rounded).
template <class T, class Setter>
Tween& Value(const Object& owner, T from, T to, float seconds, Setter set) {
    const auto step = [=](float t) mutable {
        if constexpr (std::is_integral_v<T>)
            set(static_cast<T>(std::llround(from + (static_cast<double>(to) - from) * t)));
        else
            set(t == 1 ? to : from + (to - from) * t);
    };
    // A tween asks for its step once, so it can have this one.
    return Tween::Start(owner, seconds, [step]() mutable { return std::move(step); });
}

/// Tweens a member of `owner` from the value that it has when the delay is over.
template <class T>
Tween& Field(const Object& owner, T& field, T to, float seconds) {
    return Tween::Start(owner, seconds, [&field, to] { return [&field, from = field, to](float t) { field = from + (to - from) * t; }; });
}

/// Only waits, and then calls.
Tween& Delay(const Object& owner, float seconds, Action then);

enum class Axis { X, Y, Z };

Tween& Move(Transform& target, Vec3 to, float seconds);
Tween& Move(Transform& target, Axis axis, float to, float seconds);
Tween& MoveLocal(Transform& target, Vec3 to, float seconds);
Tween& MoveLocal(Transform& target, Axis axis, float to, float seconds);
Tween& Scale(Transform& target, Vec3 to, float seconds);
Tween& Scale(Transform& target, float to, float seconds);
Tween& Scale(Transform& target, Axis axis, float to, float seconds);
/// By the shortest way.
Tween& Rotate(Transform& target, Quat to, float seconds);
Tween& RotateLocal(Transform& target, Quat to, float seconds);
/// Turns about its own axes by these angles, which may be more than a full turn.
Tween& Spin(Transform& target, Vec3 degrees, float seconds);
/// Goes there in `jumps` arcs, each `height` above the straight line. Linear unless an ease is set.
Tween& Jump(Transform& target, Vec3 to, float height, int jumps, float seconds);
Tween& JumpLocal(Transform& target, Vec3 to, float height, int jumps, float seconds);

} // namespace engine::tween
