#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

/// Slides its object along its parent's z axis as another object grows: a shoulder that swells pushes the arm outwards.
class LocationAdaptation final : public engine::Component {
public:
    /// That local position, moved to where the target's present size puts it.
    engine::Vec3 Adaptation(engine::Vec3 position) const;

    /// Fields: `target`; `minTf` and `maxTf`, the places for its first x scale and for `targetMaxX`; `speed`.
    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;

private:
    void OnUpdate() override;

    engine::Ref<engine::SceneObject> _minTf;
    engine::Ref<engine::SceneObject> _maxTf;
    engine::Ref<engine::SceneObject> _target;
    float _targetMaxX = 1;
    float _speed = 0;
    /// z = `_valueA` × scale + `_valueB`
    float _valueA = 0;
    float _valueB = 0;
};

} // namespace pumvale
