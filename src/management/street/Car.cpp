/*
 * Sends pooled cars down a street: a generator takes one out at each interval, the car drives
 * forward by itself, and a generator whose trigger it enters puts it back.
 */
#include "management/street/Car.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "foundation/base/QuonTags.h"
#include "foundation/pool/ObjectPooler.h"

namespace pumvale {

namespace {

constexpr int CAR_KINDS = 4;
constexpr float CAR_SCALE = 2.2f;

} // namespace

void Car::Describe(engine::Fields& field) {
    field("speed", _speed);
}

void Car::OnUpdate() {
    transform().Translate(transform().forward() * _speed * engine::Time::delta());
}

void CarGenerator::Describe(engine::Fields& field) {
    field("time", _time);
}

void CarGenerator::OnUpdate() {
    _timer += engine::Time::delta();
    if (_timer < _time) return;
    // Time beyond the interval is dropped, so a long frame yields one car, not several.
    _timer = 0;
    const std::string pool = "Car" + std::to_string(engine::Random::Range(0, CAR_KINDS));
    engine::SceneObject& car = ObjectPooler::inst()->PopFromPool(pool, transform().position(), transform().rotation());
    // The name records the pool, and `OnTriggerEnter` reads it to return the car, so a different
    // generator can take it back too.
    car.name = pool;
    car.SetLocalScale(CAR_SCALE);
}

void CarGenerator::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() == QuonTags::Car) ObjectPooler::inst()->PutBack2Pool(other.object().name, &other.object());
}

} // namespace pumvale
