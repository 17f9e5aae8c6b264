#pragma once

#include "engine/tween/Tween.h"
#include "foundation/base/DelegateDef.h"

#include <memory>

namespace pumvale {

/// Turns a tween of an integer into one call for each integer on the way, however large a frame's step is.
class TweenTraverser : public std::enable_shared_from_this<TweenTraverser> {
public:
    /// With `reverse` the callback gets the distance left to `to`. The traversal runs to its end even if the result is dropped.
    static std::shared_ptr<TweenTraverser> To(int from, int to, float dur, calleeInt2Void calleeTurn, engine::Ease ease, bool reverse);

    void Traverse(int from, int to, float dur);

private:
    void OnTurn(int value);
    void OnEnd() { _calleeTurn = {}; }

    int _to = 0;
    /// The last integer that was called.
    int _buoy = 0;
    bool _isReverse = true;
    calleeInt2Void _calleeTurn;
    engine::Ref<engine::Tween> _tlTraverser;
};

} // namespace pumvale
