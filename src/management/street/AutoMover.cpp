/*
 * Moves an object at an even pace with a tween, which either loops by itself or, for
 * `Incremental`, is started again from where it ended.
 */
#include "management/street/AutoMover.h"

#include "engine/base/Fields.h"
#include "engine/tween/Tweens.h"

namespace pumvale {

void AutoMover::Describe(engine::Fields& field) {
    field("from", from);
    field("to", to);
    field("duration", duration);
    field("loopType", loopType);
    field.Check(duration > 0, "duration must be above 0");
}

void AutoMover::MoveFrom(engine::Vec3 start) {
    // The step is added to `start`, not taken as `to`, so with `from` 0 and `to` 5 the incremental
    // rounds run 0 to 5, then 5 to 10.
    const engine::Vec3 end = start + (to - from);
    transform().SetLocalPosition(start);
    engine::Tween& move = engine::tween::Value(*this, start, end, duration, [this](engine::Vec3 at) { transform().SetLocalPosition(at); });
    move.SetEase(engine::Ease::Linear);
    if (loopType == Loop::Incremental)
        move.OnComplete({this, [this, end] { MoveFrom(end); }});
    else
        move.SetLoops(engine::Tween::FOR_EVER, loopType == Loop::Yoyo ? engine::LoopType::Yoyo : engine::LoopType::Restart);
}

} // namespace pumvale
