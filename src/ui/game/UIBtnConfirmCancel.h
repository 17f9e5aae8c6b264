#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// One of a question's two answers.
class UIBtnConfirmCancel final : public ui::Binding<UIBtnConfirmCancel, ui::Button> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlfes9dx";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
};

} // namespace pumvale::UI::Game
