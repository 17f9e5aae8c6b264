#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The button that opens the building window.
class UIOpenBuildBtn final : public ui::Binding<UIOpenBuildBtn, ui::Button> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlgeea7w";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
};

} // namespace pumvale::UI::Game
