/*
 * Keeps items sorted by start time; each Show seeks every unfinished one to its own local time, so
 * the sequence's clock drives them all.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/Tweens.h"

#include <algorithm>

namespace engine {

Sequence& Sequence::Start(const Object& owner) {
    return static_cast<Sequence&>(Adopt(std::shared_ptr<Tween>(new Sequence(owner))));
}

Sequence& Sequence::Append(Tween& tween) {
    _lastAppended = _duration;
    return Join(tween);
}

Sequence& Sequence::Join(Tween& tween) {
    return Insert(_lastAppended, tween);
}

Sequence& Sequence::Insert(float time, Tween& tween) {
    // Goes behind items with the same start, so those that start together run in the order in
    // which they were added.
    const auto later = std::ranges::upper_bound(_items, time, {}, &Item::start);
    _items.insert(later, {time, tween.HandOver()});
    _duration = std::max(_duration, time + tween.totalDuration());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    _lastAppended = _duration;
    _duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
    return Append(tween::Delay(*this, 0, std::move(action)));
}

void Sequence::Show(float time) {
    for (Item& item : _items) {
        if (!isLive()) return; // A callback may end it all.
        if (item.finished || !item.tween->Seek(time - item.start)) continue;
        item.finished = true;
        item.tween->_onComplete();
    }
}

void Sequence::Rewind() {
    // Plays out what the last frame skipped, so that a callback near the end of a pass is not lost
    // when the next pass begins.
    Show(_duration);
    for (Item& item : _items) {
        item.finished = false;
        item.tween->_pass = 0;
        item.tween->Rewind();
    }
}

} // namespace engine
