#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/currency/CurrencyItem.h"

namespace pumvale::UI::Game {

/// One coupon on its way into the counter.
class UICouponItem final : public ui::Binding<UICouponItem, CurrencyItem> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxly83nd3";

    static void FlyMoney2(engine::Vec2 posFrom, engine::Vec2 posEnd) { CreateInstance()->FlyMoney(posFrom, posEnd); }
};

} // namespace pumvale::UI::Game
