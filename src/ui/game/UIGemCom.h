/*
 * Connects a currency counter to the gem balance. A single static Currency is shared by the
 * instances, which hand it to the base class through currency(), and by the static calls that
 * start a burst or ask for its end point.
 */
#pragma once

#include "core/state/GameManager.h"
#include "foundation/base/MsgType.h"
#include "foundation/ui/Toolkit.h"
#include "ui/currency/CurrencyCom.h"
#include "ui/game/UIGemItem.h"

namespace pumvale::UI::Game {

/// The gem counter.
class UIGemCom final : public ui::Binding<UIGemCom, CurrencyCom> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxls35p4c";

    /// The global point from which the next burst starts.
    static inline engine::Vec2 posLastGemBuy{0};

    static void GemFlyIn(int cntGem) { _currency.FlyIn(cntGem); }
    static engine::Vec2 posGlobal2FlyIn() { return _currency.posGlobal2FlyIn(); }

private:
    Currency& currency() const override { return _currency; }

    // Declared after posLastGemBuy, so that the point is initialised before it is passed here.
    static inline Currency _currency{&GameManager::gem, MsgType::GEM_CHANGE, &UIGemItem::FlyMoney2, posLastGemBuy};
};

} // namespace pumvale::UI::Game
