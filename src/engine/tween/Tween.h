#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Delegate.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine {

enum class LoopType { Restart, Yoyo };

/// A change over time. It plays by itself from the moment it is made, and ends with its owner; a `Ref` to it turns null when it is over.
/// See Tweens.h for the usual ways to make one.
class Tween : public Object {
public:
    static constexpr int FOR_EVER = -1;

    /// Gets the eased progress, from 0 to 1.
    using Step = std::function<void(float)>;

    /// `begin` runs when the delay is over, so that it can read where the change starts from, and returns the step.
    static Tween& Start(const Object& owner, float seconds, std::function<Step()> begin);

    /// `OutQuad` unless set.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& IgnoreTimeScale(bool ignore = true);
    Tween& OnStart(Action action);
    Tween& OnUpdate(Action action);
    Tween& OnComplete(Action action);

    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    bool isPlaying() const { return isLive() && !_paused; }
    /// Stops where it stands, without the completion callback.
    void Kill();
    /// Jumps to the end and calls the completion callback.
    void Complete();

    static void KillAllOf(const Object& owner);
    static void UpdateAll();
    static int liveCount();
    static void Clear();

protected:
    Tween(const Object& owner, float seconds);
    static Tween& Adopt(std::shared_ptr<Tween> tween);

    /// Shows the state at `time` seconds into one pass.
    virtual void Show(float time);
    /// Before each pass after the first, when looping with `Restart`.
    virtual void Rewind() {}

    float _duration;

private:
    friend class Sequence;

    bool isLive() const { return alive() && _owner.alive(); }
    float totalDuration() const;
    /// Moves to `elapsed` seconds after it was made. Returns whether that is the end.
    bool Seek(double elapsed);
    void SeekAndFinish(double elapsed);
    /// Leaves the playing to a sequence.
    std::shared_ptr<Tween> HandOver();

    Handle _owner;
    std::function<Step()> _begin;
    Step _step;
    Ease _ease = Ease::OutQuad;
    Curve _curve;
    float _delay = 0;
    double _elapsed = 0;
    int _loops = 1;
    int _pass = 0;
    LoopType _loopType = LoopType::Restart;
    bool _started = false;
    bool _paused = false;
    bool _unscaled = false;
    bool _inSequence = false;
    Action _onStart, _onUpdate, _onComplete;
};

/// Kills the tween if there is one and it still runs.
inline void Kill(Tween* tween) {
    if (tween) tween->Kill();
}

} // namespace engine
