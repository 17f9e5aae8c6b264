/*
 * Moves a component through waking, enabling, disabling and destruction by comparing its stored
 * flags with the state it should be in now. RefreshState does the comparing; SetEnabled and End
 * change one of its inputs and then call it. Routines and delayed calls are passed on to Routines
 * with this component as their host.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Routines.h"
#include "engine/scene/Steps.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_object) RefreshState();
}

void Component::RefreshState() {
    if (!_ended && _object->activeInHierarchy() && !std::exchange(_awake, true)) Steps::Call(*this, &Component::OnWake);

    // Waking may have switched the object off again, or destroyed it.
    const bool running = _enabled && !_ended && _object->activeInHierarchy();
    // The flag changes before the step is called, so a step that leads back here finds the new
    // state and is not called twice.
    if (std::exchange(_running, running) == running) return;
    if (running) Steps::Enlist(*this);
    Steps::Call(*this, running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::End() {
    if (std::exchange(_ended, true)) return;
    // With _ended set, this can only switch off: a running component gets OnDisable before
    // OnDestroy.
    RefreshState();
    if (_awake) Steps::Call(*this, &Component::OnDestroy);
    StopAllRoutines();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (_ended || !_object->activeInHierarchy()) return 0;
    _hostsRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Routines::Stop(*this, id);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hostsRoutines, false)) Routines::StopAll(*this);
}

void Component::CallAfter(float seconds, Action action) {
    Routines::CallAfter(*this, seconds, std::move(action));
}

void Component::CancelCall(const Action& action) {
    Routines::CancelCalls(*this, &action);
}

void Component::CancelAllCalls() {
    Routines::CancelCalls(*this, nullptr);
}

void Component::Destroy() {
    World::Get().doomedComponents.emplace_back(this);
}

void Component::DestroyImmediate() {
    End();
    if (!alive()) return;
    Retire();
    auto& components = _object->_components;
    const auto owned = std::find_if(components.begin(), components.end(), [this](const auto& other) { return other.get() == this; });
    // Moved out first, so that erasing the slot does not delete the component whose method is
    // still running.
    FreeBetweenFrames(std::move(*owned));
    components.erase(owned);
}

} // namespace engine
