/*
 * Stores the placement within the parent and works out the one in the world only when it is read.
 * A change marks the transform and all below it; the next read refreshes it, and its ancestors
 * first where they are marked too. Since a refresh never leaves a marked parent above a fresh
 * child, marking can stop at the first transform that is marked already.
 */
#include "engine/scene/Transform.h"

#include <utility>

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

Quat Transform::rotation() const {
    if (_moved) Refresh();
    return _worldRotation;
}

Vec3 Transform::worldScale() const {
    // This call also brings `_worldRotation` up to date for the next line.
    const Mat4& matrix = worldMatrix();
    const glm::mat3 axes = glm::mat3_cast(_worldRotation);
    // Projects each column on its rotated axis, which keeps the sign: a scale of -2 gives -2,
    // where the column's length would give 2.
    return {glm::dot(Vec3(matrix[0]), axes[0]), glm::dot(Vec3(matrix[1]), axes[1]), glm::dot(Vec3(matrix[2]), axes[2])};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parentTransform ? _parentTransform->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation, as it is the inverse of a unit quaternion.
    // Normalizing keeps rounding errors from piling up.
    SetLocalRotation(glm::normalize(_parentTransform ? glm::conjugate(_parentTransform->rotation()) * rotation : rotation));
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // A position of (2, 0, 0) turned by 180 degrees about the y axis through (1, 0, 0) ends at the
    // origin: the offset (1, 0, 0) becomes (-1, 0, 0).
    SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::LookAt(Vec3 point) {
    if (const Vec3 direction = Normalized(point - position()); direction != Vec3(0)) SetRotation(LookRotation(direction));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Ancestors are undone first, then position, rotation and scale. With position 1 and scale 2
    // on an axis and no rotation, 5 becomes (5 - 1) / 2 = 2.
    const Vec3 inParent = _parentTransform ? _parentTransform->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(_localRotation) * (inParent - _localPosition);
    // Things pop in from a scale of 0, where every point is the origin.
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] == 0 ? 0 : local[axis] / _localScale[axis];
    return local;
}

void Transform::SetParentTransform(const Transform* parent, bool keepWorldPlacement) {
    if (keepWorldPlacement) {
        // The old placement must be read before the parent changes.
        const Vec3 oldPosition = position(), oldScale = worldScale();
        const Quat oldRotation = rotation();
        _parentTransform = parent;
        // With a local scale of 1, `worldScale()` below yields what the parent passes on. An old
        // scale of 2 under an inherited 4 becomes 0.5; where 0 is inherited, the old scale is
        // taken as it is.
        _localScale = Vec3(1);
        MarkMoved();
        SetPositionAndRotation(oldPosition, oldRotation);
        const Vec3 inherited = worldScale();
        for (int axis = 0; axis < 3; ++axis) _localScale[axis] = inherited[axis] == 0 ? oldScale[axis] : oldScale[axis] / inherited[axis];
    }
    _parentTransform = parent;
    // Needed even after the steps above, because `_localScale` was written directly after a read
    // had cleared the mark.
    MarkMoved();
}

void Transform::MarkMoved() {
    // Whatever lies below a marked transform is marked already.
    if (!std::exchange(_moved, true)) MarkChildrenMoved();
}

void Transform::Refresh() const {
    _worldMatrix = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parentTransform) {
        _worldMatrix = _parentTransform->worldMatrix() * _worldMatrix;
        // The parent's field can be read directly, since `worldMatrix()` has just refreshed it.
        _worldRotation = _parentTransform->_worldRotation * _localRotation;
    }
    ++_worldVersion;
    _moved = false;
}

} // namespace engine
