#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GameScene {

/// The progress of cleaning or repair.
class UICleanTimeCom final : public ui::Binding<UICleanTimeCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bi45e1d";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Image> bar{this, "bar"};
};

} // namespace pumvale::UI::GameScene
