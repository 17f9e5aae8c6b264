/*
 * Keeps an object's local z on a straight line through two measured points, as a function of the
 * target's x scale. `OnWake` works out the line once, and each update moves the object towards it
 * at a limited speed.
 */
#include "core/character/LocationAdaptation.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"

namespace pumvale {

void LocationAdaptation::Describe(engine::Fields& field) {
    field.Required("minTf", _minTf);
    field.Required("maxTf", _maxTf);
    field.Required("target", _target);
    field("targetMaxX", _targetMaxX);
    field("speed", _speed);
}

// Measured on waking, because by the first frame the target may already have been given a saved size.
void LocationAdaptation::OnWake() {
    const float growth = _targetMaxX - _target->localScale().x;
    const float maxZ = _maxTf->localPosition().z;
    // With z from 0.2 to 0.5 while the scale goes from 1 to 2, A is 0.3 and B is -0.1, so scale
    // 1.5 gives 0.35. A target with no growth left would divide by zero, so the line is then flat
    // at the z of `_maxTf`.
    _valueA = growth == 0 ? 0 : (maxZ - _minTf->localPosition().z) / growth;
    _valueB = maxZ - _valueA * _targetMaxX;
}

void LocationAdaptation::OnUpdate() {
    const engine::Vec3 position = transform().localPosition();
    const engine::Vec3 goal = Adaptation(position);
    if (goal != position) transform().SetLocalPosition(engine::MoveTowards(position, goal, _speed * engine::Time::delta()));
}

engine::Vec3 LocationAdaptation::Adaptation(engine::Vec3 position) const {
    return {position.x, position.y, _valueB + _valueA * _target->localScale().x};
}

} // namespace pumvale
