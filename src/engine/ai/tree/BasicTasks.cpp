/*
 * Two tasks for behaviour trees: one lets time pass, the other turns its owner towards a
 * direction.
 */
#include "engine/ai/tree/BasicTasks.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine::tasks {

void Wait::Describe(Fields& field) {
    field("seconds", _seconds);
    field("spread", _spread);
}

void Wait::OnStart() {
    // Drawn once per start: with 2 seconds and a spread of 1, the wait ends after 2 to 3.
    _end = Time::now() + _seconds + Random::Range(0.0f, _spread);
}

TaskStatus Wait::OnUpdate() {
    return Time::now() < _end ? TaskStatus::Running : TaskStatus::Success;
}

void Face::Describe(Fields& field) {
    field("direction", _direction);
    field("degreesPerSecond", _degreesPerSecond);
}

TaskStatus Face::OnUpdate() {
    constexpr float NEAR_ENOUGH_DEGREES = 1;
    const Quat wanted = LookRotation(_direction.value());
    // Checked before turning, so an owner that already faces the right way succeeds without being
    // turned.
    if (AngleBetween(owner().rotation(), wanted) < NEAR_ENOUGH_DEGREES) return TaskStatus::Success;
    owner().SetRotation(RotateTowards(owner().rotation(), wanted, _degreesPerSecond * Time::delta()));
    return TaskStatus::Running;
}

} // namespace engine::tasks
