#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The stick with which the player walks round the gym.
class UIWalkStick final : public ui::Binding<UIWalkStick, ui::Joystick> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlwalk01";
};

} // namespace pumvale::UI::Game
