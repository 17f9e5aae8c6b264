#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale {

/// A coupon or a gem that pops up, flies into its counter and is gone.
class CurrencyItem : public ui::Panel {
public:
    ui::Child<ui::Image> imgMoney{this, "imgMoney"};
    ui::Child<ui::Transition> tlFly2{this, "tlFly2"};

    /// Both points are global.
    void FlyMoney(engine::Vec2 from, engine::Vec2 to);

private:
    /// Rings as it lands, and is gone.
    void OnFlyEnd();
};

} // namespace pumvale
