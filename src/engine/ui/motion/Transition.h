#pragma once

#include "engine/base/Delegate.h"
#include "engine/tween/Ease.h"
#include "engine/ui/package/Property.h"

#include <string>
#include <vector>

namespace engine::ui {

class Controller;
class Panel;

/// A keyframed animation of a component, with moments at which it calls back.
class Transition : public Object {
public:
    static constexpr int FOR_EVER = -1;

    Transition(Panel& owner, std::string transitionName) : name(std::move(transitionName)), _owner(owner) {}

    const std::string name;

    /// Plays from the start, as often as its XML says. If it was playing, the earlier `onComplete` is dropped.
    void Play(Action onComplete = {}) { Play(_repeat, std::move(onComplete)); }
    void Play(int times, Action onComplete = {});
    /// If it is playing, jumps to its last keys, with no hook and no `onComplete`.
    void Stop();
    void SetPaused(bool paused) { _isPaused = paused; }

    bool isPlaying() const { return _isPlaying; }
    bool isPaused() const { return _isPaused; }
    /// Of one pass, in seconds.
    float duration() const { return _duration; }

    /// Replaces what is called each time the hook of that name is passed. Throws when there is no such hook.
    void SetHook(std::string_view hook, const Action& action);
    void ClearHooks();

private:
    friend class Panel;
    friend class TransitionReader;

    struct Key {
        float time = 0;
        Value value;
        Ease ease = Ease::Linear; ///< Of the way to this key.
        bool isStartValue = false;
    };

    struct Track {
        Slot slot;
        std::vector<Key> keys;
        bool followsAnother = false;
        std::size_t passed = 0; ///< How many keys lie behind.
    };

    /// A hook, or, with no name, a sound or another transition.
    struct Cue {
        float time = 0;
        std::string hook;
        Action action;
    };

    bool Step(float seconds);
    void Rewind();
    void Show(float time);
    /// Returns false when a cue has stopped, paused or restarted it.
    bool RunCues();
    /// Starts or stops one that plays by itself.
    void RefreshAutoPlay();

    Panel& _owner;
    std::vector<Track> _tracks;
    std::vector<Cue> _cues;
    float _duration = 0;
    int _repeat = 1;
    bool _playsByItself = false;
    Ref<Controller> _controller; ///< If set, it plays by itself only on `_pages`.
    std::vector<bool> _pages;
    bool _wasWanted = false;

    Action _onComplete;
    float _time = 0;
    std::size_t _nextCue = 0;
    int _passesLeft = 0;
    int _run = 0;
    bool _isPlaying = false;
    bool _isPaused = false;
};

} // namespace engine::ui
