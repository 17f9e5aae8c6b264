/*
 * Turns an integer tween into one callback per whole step, including the steps that a slow frame
 * jumps over.
 */
#include "ui/currency/TweenTraverser.h"

#include "engine/tween/Tweens.h"
#include "foundation/ui/Toolkit.h"

namespace pumvale {

std::shared_ptr<TweenTraverser> TweenTraverser::To(int from, int to, float dur, calleeInt2Void calleeTurn, engine::Ease ease,
                                                   bool reverse) {
    auto traverser = std::make_shared<TweenTraverser>();
    traverser->_calleeTurn = std::move(calleeTurn);
    traverser->_isReverse = reverse;
    traverser->Traverse(from, to, dur);
    traverser->_tlTraverser->SetEase(ease);
    return traverser;
}

void TweenTraverser::Traverse(int from, int to, float dur) {
    engine::Kill(_tlTraverser);
    _to = to;
    // Starting one below makes from itself count: 1 to 5 gives five calls.
    _buoy = from - 1;
    // The callbacks hold this pointer, so the caller may drop the result of To.
    const auto self = shared_from_this();
    _tlTraverser = engine::tween::Value(ui::Stage::root(), from, to, dur, [self](int value) { self->OnTurn(value); });
    _tlTraverser->OnComplete(engine::Action::Unowned([self] { self->OnEnd(); }));
}

void TweenTraverser::OnTurn(int value) {
    // A jump from 2 to 5 calls for 3, 4 and 5.
    while (_buoy < value) {
        ++_buoy;
        _calleeTurn(_isReverse ? _to - _buoy : _buoy);
    }
}

} // namespace pumvale
