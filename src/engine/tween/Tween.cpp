/*
 * Keeps the tweens that play by themselves in one list, which UpdateAll advances once per call.
 * Time passes through SeekAndFinish to Seek, which splits it into a pass and a time within that
 * pass, and then to Show, which eases it and calls the step. Tweens that have ended or gone to a
 * sequence stay in the list until the erase at the end of UpdateAll.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

std::vector<std::shared_ptr<Tween>> tweens;

} // namespace

Tween::Tween(const Object& owner, float seconds) : _duration(std::max(seconds, 0.0f)), _owner(owner.handle()) {}

Tween& Tween::Start(const Object& owner, float seconds, std::function<Step()> begin) {
    Tween& tween = Adopt(std::shared_ptr<Tween>(new Tween(owner, seconds)));
    tween._begin = std::move(begin);
    return tween;
}

Tween& Tween::Adopt(std::shared_ptr<Tween> tween) {
    return *tweens.emplace_back(std::move(tween));
}

std::shared_ptr<Tween> Tween::HandOver() {
    _inSequence = true;
    // The tween must still be in the list: one that has ended, or that a sequence already took, is
    // gone after the next UpdateAll.
    return *std::find_if(tweens.rbegin(), tweens.rend(), [this](const auto& tween) { return tween.get() == this; });
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    // Show prefers a curve that is not empty, so it is emptied here to let the last SetEase call
    // win.
    _curve = {};
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    _curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    _loops = count == 0 ? 1 : count;
    _loopType = type;
    return *this;
}

Tween& Tween::IgnoreTimeScale(bool ignore) {
    _unscaled = ignore;
    return *this;
}

Tween& Tween::OnStart(Action action) {
    _onStart = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(Action action) {
    _onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    _onComplete = std::move(action);
    return *this;
}

float Tween::totalDuration() const {
    // The delay counts once and not for each pass: a delay of 1 and 3 loops of 2 seconds make 7.
    return _loops < 0 ? std::numeric_limits<float>::infinity() : _delay + _duration * static_cast<float>(_loops);
}

void Tween::Show(float time) {
    // Made on the first Show and then kept, so later passes start from the same value as the
    // first.
    if (!_step) _step = _begin();
    const float t = _duration > 0 ? time / _duration : 1;
    _step(_curve.empty() ? Eased(_ease, t) : _curve.Evaluate(t));
}

bool Tween::Seek(double elapsed) {
    if (elapsed + Time::TOLERANCE < _delay) return false;
    if (!std::exchange(_started, true)) _onStart();
    if (!isLive()) return false;

    const bool over = elapsed + Time::TOLERANCE >= totalDuration();
    const double played = std::max(elapsed - _delay, 0.0);
    // With a delay of 1, a duration of 2 and 4 loops, an elapsed time of 4.5 has played 3.5: pass
    // 1, 1.5 seconds in, which Yoyo shows as 0.5. At the end the last pass is kept, as dividing
    // would give the start of one more.
    const int pass = over ? _loops - 1 : _duration > 0 ? static_cast<int>(played / _duration) : 0;
    // The pass of a sequence that holds an endless loop is infinite, and cannot be multiplied by 0.
    const double passStart = pass > 0 ? static_cast<double>(pass) * _duration : 0;
    const float time = over ? _duration : static_cast<float>(played - passStart);
    if (std::exchange(_pass, pass) != pass && _loopType == LoopType::Restart) Rewind();
    Show(_loopType == LoopType::Yoyo && pass % 2 == 1 ? _duration - time : time);
    if (isLive()) _onUpdate();
    return over && isLive();
}

void Tween::SeekAndFinish(double elapsed) {
    _elapsed = elapsed;
    if (!Seek(elapsed)) return;
    // Killed first, so a completion callback that calls Complete on this tween finds it no longer
    // live.
    Kill();
    _onComplete();
}

void Tween::Kill() {
    Retire();
}

void Tween::Complete() {
    // Endless loops have an infinite total, so the current pass becomes the last: in pass 3 the
    // count becomes 4.
    if (_loops < 0) _loops = _pass + 1;
    if (isLive()) SeekAndFinish(totalDuration());
}

void Tween::KillAllOf(const Object& owner) {
    for (const auto& tween : tweens)
        if (tween->_owner == owner.handle()) tween->Kill();
}

void Tween::UpdateAll() {
    // Callbacks may start tweens. Those have their first turn in the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Refers to the tween and not to its slot, since a callback that starts a tween may
        // reallocate the list.
        Tween& tween = *tweens[i];
        if (!tween.isLive() || tween._paused || tween._inSequence) continue;
        const float delta = tween._unscaled ? Time::unscaledDelta() : Time::delta();
        if (!Guarded("a tween", [&] { tween.SeekAndFinish(tween._elapsed + delta); })) tween.Kill();
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->isLive() || tween->_inSequence; });
}

int Tween::liveCount() {
    return static_cast<int>(std::ranges::count_if(tweens, [](const auto& tween) { return tween->isLive() && !tween->_inSequence; }));
}

void Tween::Clear() {
    tweens.clear();
}

} // namespace engine
