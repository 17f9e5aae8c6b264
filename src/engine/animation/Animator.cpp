/*
 * Plays a controller's states, fires their events, takes transitions and blends the poses.
 * `UpdateAll` calls `Advance`, which enters the start state on the first frame and then moves the
 * last entry of `_playing` from mark to mark, while the earlier entries fade out beneath it.
 * Listeners and state behaviours run in the midst of this and may disable or reset the animator,
 * so `IsUnderWay` is asked again before `_playing` is used further.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace engine {

namespace {
/// Keeps an absurd speed from hanging the frame.
constexpr int MOST_MARKS_A_FRAME = 10'000;
// When a fifth state comes in, the oldest is dropped even if the fade over it is not done.
constexpr std::size_t MOST_STATES_BLENDED = 4;
} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::UpdateAll() {
    ForEachRunning([](Animator& animator) {
        if (!animator._controller) return;
        animator.Advance(Time::delta());
        // Cleared after `Advance`, since a pose that a listener asked for on the way is out of
        // date by now.
        animator._isPosed = false;
        if (animator.alwaysPose && animator.isRunning()) animator.Pose();
    });
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto parameter = _controller ? _controller->FindParameter(name) : std::nullopt) _parameters[*parameter] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto parameter = _controller ? _controller->FindParameter(name) : std::nullopt;
    return parameter ? _parameters[*parameter] : 0;
}

void Animator::Listen(std::string eventName, Action listener) {
    _listeners.push_back({std::move(eventName), std::move(listener)});
}

std::string_view Animator::stateName() const {
    if (!_controller) return {};
    return _playing.empty() ? _controller->states[_controller->start].name : _playing.back().state->name;
}

float Animator::stateProgress() const {
    // Two full passes and a phase of 0.25 give 2.25.
    return _playing.empty() ? 0 : static_cast<float>(_playing.back().passesDone) + _playing.back().phase;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The rig was built for the old controller; `Pose` makes a new one when it is next needed.
    _rig.reset();
    _controller = std::move(controller);
    Reset();
}

void Animator::Pose() {
    if (!_controller || std::exchange(_isPosed, true)) return;
    if (!_rig) _rig = std::make_unique<Rig>(object(), *_controller);
    if (_playing.empty()) _rig->Add(_controller->states[_controller->start].BlendFor(_parameters), 0, 1);
    // The front state gets full weight even if its own fade was cut short, as nothing older is
    // left beneath it.
    for (const Playing& playing : _playing)
        _rig->Add(playing.state->BlendFor(_parameters), playing.phase, &playing == &_playing.front() ? 1 : playing.weight());
    _rig->Apply();
}

void Animator::Describe(Fields& field) {
    // Read into a copy, so that `SetController`, which clears the parameters and the playing
    // states, runs only on a real change.
    auto controller = _controller;
    field("controller", controller);
    field("speed", speed);
    field("reach", reach);
    field("alwaysPose", alwaysPose);
    if (controller != _controller) SetController(std::move(controller));
}

void Animator::OnDisable() {
    // An inactive object begins again from the start state. A component that was merely switched
    // off keeps its states and goes on from them.
    if (!object().activeInHierarchy())
        Reset();
    else if (!enabled() && !_playing.empty())
        Pose(); // Nothing will pose it while it is paused.
}

void Animator::Reset() {
    _playing.clear();
    _parameters.clear();
    _isPosed = false;
    if (!_controller) return;
    for (const AnimatorController::Parameter& parameter : _controller->parameters) _parameters.push_back(parameter.initial);
}

/// Goes from mark to mark, so that events and exits come in order and on time however much a frame covers,
/// and what a listener changes, the speed included, holds from that very point.
void Animator::Advance(float seconds) {
    const bool isFirstFrame = _playing.empty();
    if (isFirstFrame) Enter(_controller->states[_controller->start], 0);
    // The start state has never been seen, so there is nothing to fade from.
    if (IsUnderWay() && TryTransition(false) && isFirstFrame && IsUnderWay()) _playing.back().fadeLength = 0;

    for (int marks = 0; marks < MOST_MARKS_A_FRAME && seconds > 0 && speed > 0 && IsUnderWay(); ++marks) {
        Playing& current = _playing.back();
        const float rate = speed * current.state->PassesPerSecond(_parameters);
        // Strictly after the phase, so a mark already dealt with is not met twice. A rate of 0
        // also stays short of the mark, and so never reaches the division below.
        const auto mark = std::ranges::upper_bound(current.state->marks, current.phase);
        const float reached = current.phase + rate * seconds;
        if (mark == current.state->marks.end() || reached < *mark) {
            current.phase = std::min(reached, 1.0f);
            PassFades(seconds * speed);
            return;
        }
        // From phase 0.25 to a mark at 0.5, at 2 passes a second, takes 0.125 seconds; of a frame
        // of 0.5 seconds, 0.375 are left for the next round.
        const float spent = std::min((*mark - current.phase) / rate, seconds);
        // Set to the mark itself, not to a computed sum, because events and looping exits are
        // matched by exact equality.
        current.phase = *mark;
        seconds -= spent;
        // May erase older entries and shift the rest, so `current` must not be used after this.
        PassFades(spent * speed);
        ReachMark();
    }
}

// Takes seconds already multiplied by `speed`. The last state's phase is left to `Advance`; the
// older ones move on here without firing events.
void Animator::PassFades(float seconds) {
    for (Playing& playing : _playing) {
        playing.fadeElapsed += seconds;
        if (&playing == &_playing.back()) break;
        const float phase = playing.phase + seconds * playing.state->PassesPerSecond(_parameters);
        playing.phase = playing.state->loop ? glm::fract(phase) : std::min(phase, 1.0f);
    }
    while (_playing.size() > 1 && (_playing[1].weight() >= 1 || _playing.size() > MOST_STATES_BLENDED)) _playing.erase(_playing.begin());
}

void Animator::ReachMark() {
    FireEvents();
    if (!IsUnderWay() || TryTransition(true)) return;
    Playing& current = _playing.back();
    if (current.phase < 1 || !current.state->loop) return;
    current.phase = 0;
    ++current.passesDone;
    // Handles events and exits at 0, which the search for a later mark would pass over.
    ReachMark();
}

bool Animator::TryTransition(bool isAtMark) {
    const AnimatorState& state = *_playing.back().state;
    const float phase = _playing.back().phase;
    for (const AnimatorTransition& transition : state.transitions) {
        const auto& exitTime = transition.exitTime;
        // With an exit time of 0.8 and a condition that comes true at 0.9, a looping state waits
        // for 0.8 of the next pass, while one that does not loop leaves at the next check.
        const bool isDue = !exitTime || (state.loop ? isAtMark && phase == *exitTime : phase >= *exitTime);
        if (!isDue || !std::ranges::all_of(transition.conditions, [&](const auto& condition) { return condition.Holds(_parameters); }))
            continue;

        // Cleared before `Enter`, so that a trigger set again by a behaviour of the new state is
        // kept.
        for (const auto& condition : transition.conditions)
            if (_controller->parameters[condition.parameter].isTrigger) _parameters[condition.parameter] = 0;
        Enter(_controller->states[transition.to], transition.fade);
        return true;
    }
    return false;
}

void Animator::Enter(const AnimatorState& state, float fade) {
    _playing.push_back({.state = &state, .fadeLength = fade});
    // No time passes, but a fade of 0 has full weight at once, so a lone older state is dropped
    // here.
    PassFades(0);
    for (const StateBehaviour* behaviour : state.behaviours) Guarded("A state behaviour", [&] { behaviour->OnStateEnter(*this); });
    if (IsUnderWay()) FireEvents();
}

void Animator::FireEvents() {
    const auto keepAlive = _controller; // A listener may replace it.
    // Taken before the loop, as a listener may empty `_playing`; the other events at this phase
    // still fire.
    const float phase = _playing.back().phase;
    for (const AnimatorState::Event& event : _playing.back().state->events) {
        if (event.at != phase) continue;
        // By index, as a listener may add another.
        for (std::size_t i = 0; i < _listeners.size(); ++i)
            if (_listeners[i].eventName == event.name) Guarded(event.name, Action(_listeners[i].action));
    }
}

} // namespace engine
