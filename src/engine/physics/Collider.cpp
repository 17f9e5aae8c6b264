/*
 * Enters each collider in the physics step while it is enabled, and works out its shape in the
 * world from its object's current transform whenever the step asks.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Fields.h"
#include "engine/physics/Physics.h"

namespace engine {

void Collider::Describe(Fields& field) {
    field("isTrigger", isTrigger);
    field("center", center);
}

void Collider::OnEnable() {
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}

Shape BoxCollider::WorldShape() const {
    // The absolute value keeps the half size positive when a negative scale mirrors the object.
    return {transform().TransformPoint(center), glm::abs(size * transform().worldScale()) / 2.0f, transform().rotation()};
}

void BoxCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("size", size);
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(transform().worldScale());
    // Takes the largest scale so that the sphere stays round: radius 0.5 at scale (1, 2, 1) gives
    // 1.
    return {transform().TransformPoint(center), Vec3(radius * std::max({scale.x, scale.y, scale.z})), NO_ROTATION, true};
}

void SphereCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("radius", radius);
}

} // namespace engine
