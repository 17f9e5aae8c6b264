#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/currency/CurrencyItem.h"

namespace pumvale::UI::Game {

/// One gem on its way into the counter.
class UIGemItem final : public ui::Binding<UIGemItem, CurrencyItem> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxls35p4d";

    static void FlyMoney2(engine::Vec2 posFrom, engine::Vec2 posEnd) { CreateInstance()->FlyMoney(posFrom, posEnd); }
};

} // namespace pumvale::UI::Game
