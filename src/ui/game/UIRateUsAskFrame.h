/*
 * Names the background and the close, like and unlike controls, which are loaders and not buttons;
 * what a click on them does is decided elsewhere.
 */
#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The pane that asks for a rating.
class UIRateUsAskFrame final : public ui::Binding<UIRateUsAskFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlmqwfbz";

    ui::Child<ui::Image> imgBg{this, "imgBg"};
    ui::Child<ui::Loader> btnClose{this, "btnClose"};
    ui::Child<ui::Loader> btnLike{this, "btnLike"};
    ui::Child<ui::Loader> btnUnlike{this, "btnUnlike"};
};

} // namespace pumvale::UI::Game
