/*
 * Moves the tracks of a component along their keys and runs cues as their time comes. Play rewinds
 * and registers Step with Motions; Step advances the time, shows the tracks, then runs the cues,
 * and repeats this for each pass that a frame completes. `_run` changes with each Play and Stop,
 * so a cue that causes either is noticed.
 */
#include "engine/ui/motion/Transition.h"

#include "engine/base/Log.h"
#include "engine/ui/motion/Controller.h"
#include "engine/ui/motion/Motions.h"
#include "engine/ui/widgets/Panel.h"

namespace engine::ui {

namespace {
/// Frames that add up to a key's time must reach it, however they round.
constexpr float TOLERANCE = 1e-4f;
} // namespace

void Transition::Play(int times, Action onComplete) {
    _onComplete = std::move(onComplete);
    _passesLeft = times;
    _time = 0;
    _isPlaying = true;
    _isPaused = false;
    ++_run;
    // Start values are read before Show writes to the slots, or a track would pick up its own
    // first key.
    for (Track& track : _tracks)
        for (Key& key : track.keys)
            if (key.isStartValue) key.value = track.slot.Get();
    Rewind();
    Motions::Start(_owner, {this, &Transition::Step});
    Show(0);
}

void Transition::Stop() {
    if (!std::exchange(_isPlaying, false)) return;
    _onComplete = nullptr;
    ++_run;
    Show(_duration);
}

void Transition::SetHook(std::string_view hook, const Action& action) {
    if (hook.empty() || std::ranges::find(_cues, hook, &Cue::hook) == _cues.end())
        throw std::invalid_argument(fmt::format("the transition \"{}\" has no hook \"{}\"", name, hook));
    for (Cue& cue : _cues)
        if (cue.hook == hook) cue.action = action;
}

void Transition::ClearHooks() {
    for (Cue& cue : _cues)
        if (!cue.hook.empty()) cue.action = nullptr;
}

bool Transition::Step(float seconds) {
    // A paused transition returns true and so keeps its place in Motions.
    if (!_isPlaying || _isPaused) return _isPlaying;
    _time += seconds;
    for (;;) {
        Show(_time);
        if (!RunCues() || _time < _duration - TOLERANCE) return _isPlaying;
        if (_passesLeft != FOR_EVER && --_passesLeft <= 0) break;
        Rewind();
        // A pass without length would never use up the time, so it runs once a frame instead of
        // looping here.
        if (_duration <= TOLERANCE) return true;
        // Time left over goes into the next pass: 1.02 of a duration of 1 leaves 0.02. A pass
        // ended early within the tolerance would leave less than 0.
        _time = std::max(_time - _duration, 0.0f);
    }
    _isPlaying = false;
    // The callback may call Play. The step is still listed, so Motions does not add it again, and
    // the flag returned below keeps it going.
    std::exchange(_onComplete, nullptr)();
    return _isPlaying;
}

void Transition::Rewind() {
    _nextCue = 0;
    for (Track& track : _tracks) track.passed = 0;
}

void Transition::Show(float time) {
    for (Track& track : _tracks) {
        const std::vector<Key>& keys = track.keys;
        // `passed` only grows until Rewind, so time must not run backwards between two rewinds.
        const std::size_t passedBefore = track.passed;
        while (track.passed < keys.size() && keys[track.passed].time <= time + TOLERANCE) ++track.passed;

        if (!track.slot.property->blends || track.passed == keys.size()) {
            // Written only when a key has just been passed, so a track at rest leaves its slot to
            // others.
            if (track.passed != passedBefore) track.slot.Set(keys[track.passed - 1].value);
        } else if (track.passed == 0) {
            // It stands at its first key, unless an earlier track is still moving the same thing.
            if (!track.followsAnother) track.slot.Set(keys.front().value);
        } else {
            // Between keys at 0 and 2 seconds, a time of 0.5 gives 0.25, which the later key's
            // ease then bends.
            const Key &from = keys[track.passed - 1], &to = keys[track.passed];
            track.slot.Set({glm::mix(from.value.numbers, to.value.numbers, Eased(to.ease, InverseLerp(from.time, to.time, time)))});
        }
    }
}

bool Transition::RunCues() {
    const int run = _run;
    while (_nextCue < _cues.size() && _cues[_nextCue].time <= _time + TOLERANCE) {
        Guarded("a transition's hook", _cues[_nextCue++].action);
        if (!alive() || _run != run || _isPaused) return false;
    }
    return true;
}

void Transition::RefreshAutoPlay() {
    if (!_playsByItself) return;
    const bool isWanted = _owner.onStage() && (!_controller || _pages[_controller->page()]);
    // Only a change counts: a transition that has finished is not started again while it is still
    // wanted.
    if (std::exchange(_wasWanted, isWanted) == isWanted) return;
    if (isWanted)
        Play();
    else
        Stop();
}

} // namespace engine::ui
