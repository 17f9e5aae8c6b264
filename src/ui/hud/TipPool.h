#pragma once

#include "foundation/ui/Toolkit.h"

#include <deque>

namespace pumvale {

/// The floating tips of one window, which are used again and again. A `Tip` calls its `putBack` when its show is over.
template <class Tip>
class TipPool {
public:
    static constexpr int STOCK = 10;

    /// Adds a stock of hidden tips to `pane`. They will call `putBack`, which is to pass them on to `PutBack`.
    void Fill(ui::Panel& pane, engine::Delegate<void(Tip&)> putBack) {
        _pane = pane;
        _putBack = std::move(putBack);
        for (int count = 0; count < STOCK; ++count) Grow();
    }

    Tip& TakeAt(engine::Vec2 position) {
        if (_idle.empty()) Grow();
        Tip& tip = *_idle.front();
        _idle.pop_front();
        tip.SetPosition(position);
        return tip;
    }

    void PutBack(Tip& tip) {
        tip.SetVisible(false);
        _idle.emplace_back(tip);
    }

private:
    void Grow() {
        Tip& tip = *Tip::CreateInstance();
        tip.putBack = _putBack;
        _pane->AddChild(tip);
        PutBack(tip);
    }

    engine::Ref<ui::Panel> _pane;
    engine::Delegate<void(Tip&)> _putBack;
    std::deque<engine::Ref<Tip>> _idle;
};

} // namespace pumvale
