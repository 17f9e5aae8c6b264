#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// A small caption that says how something is paid for.
class UITxtTipComp final : public ui::Binding<UITxtTipComp, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxltgn52z";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
};

} // namespace pumvale::UI::Game
