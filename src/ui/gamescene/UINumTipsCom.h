#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GameScene {

/// A number over a character.
class UINumTipsCom final : public ui::Binding<UINumTipsCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bhuuy1q";

    ui::Child<ui::Text> txtNum{this, "txtNum"};
};

} // namespace pumvale::UI::GameScene
