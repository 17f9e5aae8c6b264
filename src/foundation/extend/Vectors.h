#pragma once

#include "engine/base/Math.h"

namespace engine {
struct Bounds;
}

namespace pumvale {

/// Small operations on vectors.
namespace QuonVector3Ext {

inline engine::Vec3 WithX(engine::Vec3 v, float x) {
    return {x, v.y, v.z};
}

inline engine::Vec3 WithY(engine::Vec3 v, float y) {
    return {v.x, y, v.z};
}

inline engine::Vec3 WithZ(engine::Vec3 v, float z) {
    return {v.x, v.y, z};
}

inline engine::Vec3 Flat(engine::Vec3 v) {
    return {v.x, 0, v.z};
}

inline engine::Vec3 OnlyX(engine::Vec3 v) {
    return {v.x, 0, 0};
}

inline engine::Vec3 OnlyY(engine::Vec3 v) {
    return {0, v.y, 0};
}

inline engine::Vec3 XY2XZ(engine::Vec2 a) {
    return {a.x, 0, a.y};
}

/// 1 where a component is 0, and 0 elsewhere.
inline engine::Vec3 Mask01(engine::Vec3 a) {
    return glm::equal(a, engine::Vec3(0));
}

/// Orders by y, then z, then x: negative, 0 or positive.
int CompareToYZX(engine::Vec3 a, engine::Vec3 b);

} // namespace QuonVector3Ext

namespace QuonVector3 {
/// How far along the line from `a` to `b` the foot of `value` lies; 0 when they are the same point.
float InverseLerp(engine::Vec3 a, engine::Vec3 b, engine::Vec3 value);
} // namespace QuonVector3

namespace QuonRandomExt {
/// Any point of the box, each as likely as the next.
engine::Vec3 RdmPos(const engine::Bounds& bounds);
} // namespace QuonRandomExt

} // namespace pumvale
