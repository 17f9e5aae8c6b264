#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

/// Drives straight ahead. Its object is tagged "Car" and has a collider. Field: `speed`.
class Car final : public engine::Component {
public:
    void Describe(engine::Fields& field) override;

private:
    void OnUpdate() override;

    float _speed = 0;
};

/// Sends off a car from the pools "Car0" to "Car3", at 2.2 times its size, every `time` seconds. The trigger on its object takes cars back
/// in, so give that a `center` at the far end of the lane.
class CarGenerator final : public engine::Component {
public:
    void Describe(engine::Fields& field) override;

private:
    void OnStart() override { _timer = _time; }
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    float _time = 5;
    float _timer = 0;
};

} // namespace pumvale
