/*
 * Gives named access to the speedometer's pointer and its seven speed texts, and has no logic of
 * its own.
 */
#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The race's speedometer.
class UISpeedDialCom final : public ui::Binding<UISpeedDialCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlisa48s";

    ui::Child<ui::Image> pointer{this, "pointer"};
    // The texts are separate members rather than an array, so code that loops over them needs its
    // own list.
    ui::Child<ui::Text> txtSpeed1{this, "txtSpeed1"};
    ui::Child<ui::Text> txtSpeed2{this, "txtSpeed2"};
    ui::Child<ui::Text> txtSpeed3{this, "txtSpeed3"};
    ui::Child<ui::Text> txtSpeed4{this, "txtSpeed4"};
    ui::Child<ui::Text> txtSpeed5{this, "txtSpeed5"};
    ui::Child<ui::Text> txtSpeed6{this, "txtSpeed6"};
    ui::Child<ui::Text> txtSpeed7{this, "txtSpeed7"};
};

} // namespace pumvale::UI::Game
