#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GameScene {

/// A bubble that shows what is wanted.
class UITipsCom final : public ui::Binding<UITipsCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bi45e1a";

    ui::Child<ui::Controller> ctrl{this, "ctrl"};
};

} // namespace pumvale::UI::GameScene
