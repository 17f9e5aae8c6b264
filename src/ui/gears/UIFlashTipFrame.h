/*
 * Names the plate, text and transitions of the short message.
 */
#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Gears {

/// A short message on a dark plate.
class UIFlashTipFrame final : public ui::Binding<UIFlashTipFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://3rjrb3qah43pt2wk4";

    ui::Child<ui::Image> imgBG{this, "imgBG"};
    ui::Child<ui::Text> txtTips{this, "txtTips"};
    // Fading in and out are separate, so whoever plays them decides how long the message stays.
    ui::Child<ui::Transition> tlFadeIn{this, "tlFadeIn"};
    ui::Child<ui::Transition> tlFadeOut{this, "tlFadeOut"};
};

} // namespace pumvale::UI::Gears
