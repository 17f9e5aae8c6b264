#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace engine {

/// Tweens, pauses and calls laid out on one time line, which plays as a single tween. It takes over the tweens that it is given.
/// It only plays forwards, so its loops restart.
class Sequence final : public Tween {
public:
    static Sequence& Start(const Object& owner);

    /// After everything so far.
    Sequence& Append(Tween& tween);
    /// Together with the last one appended.
    Sequence& Join(Tween& tween);
    Sequence& Insert(float time, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action action);

private:
    struct Item {
        float start = 0;
        std::shared_ptr<Tween> tween;
        bool finished = false;
    };

    explicit Sequence(const Object& owner) : Tween(owner, 0) {}
    void Show(float time) override;
    void Rewind() override;

    std::vector<Item> _items;
    float _lastAppended = 0;
};

} // namespace engine
