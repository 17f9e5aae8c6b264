#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace engine {

/// Where a scene object stands: its position, rotation and scale, within its parent and in the world.
class Transform : public Object {
public:
    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localEulerAngles() const { return ToEuler(_localRotation); }
    Vec3 localScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 position() const { return worldMatrix()[3]; }
    Quat rotation() const;
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    /// The scale in the world, leaving out any shear.
    Vec3 worldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 right() const { return rotation() * RIGHT; }
    Vec3 up() const { return rotation() * UP; }
    Vec3 forward() const { return rotation() * FORWARD; }

    /// Moves by an offset in the world.
    void Translate(Vec3 offset) { SetPosition(position() + offset); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_localRotation * FromEuler(degrees))); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point);

    /// From this object's space to the world, and back.
    Vec3 TransformPoint(Vec3 local) const { return worldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    const Mat4& worldMatrix() const {
        if (_moved) Refresh();
        return _worldMatrix;
    }

    /// Differs from its last value whenever the world matrix may: a cheap test for those who cache.
    std::uint32_t worldVersion() const {
        if (_moved) Refresh();
        return _worldVersion;
    }

protected:
    void SetParentTransform(const Transform* parent, bool keepWorldPlacement);
    void MarkMoved();

private:
    virtual void MarkChildrenMoved() = 0;
    void Refresh() const;

    const Transform* _parentTransform = nullptr;
    Vec3 _localPosition{0};
    Quat _localRotation = NO_ROTATION;
    Vec3 _localScale{1};

    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation = NO_ROTATION;
    mutable std::uint32_t _worldVersion = 0;
    mutable bool _moved = true;
};

} // namespace engine
