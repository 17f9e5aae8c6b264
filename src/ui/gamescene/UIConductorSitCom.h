#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GameScene {

/// The mark on a desk seat.
class UIConductorSitCom final : public ui::Binding<UIConductorSitCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7be2ce1";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Transition> tlBreath{this, "tlBreath"};
};

} // namespace pumvale::UI::GameScene
