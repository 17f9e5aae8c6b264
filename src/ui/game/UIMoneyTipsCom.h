#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// A sum that floats up from the training avatar. Showing it is what pays it.
class UIMoneyTipsCom final : public ui::Binding<UIMoneyTipsCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlkac392";

    ui::Child<ui::Text> txtMoney{this, "txtMoney"};
    ui::Child<ui::Transition> tlShow{this, "tlShow"};

    /// Hands the tip back to the window that showed it.
    engine::Delegate<void(UIMoneyTipsCom&)> putBack;

    void Show(int value);
    void Hide();
};

} // namespace pumvale::UI::Game
