#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GameScene {

/// The progress of a ticket check.
class UICutTicketTimeCom final : public ui::Binding<UICutTicketTimeCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bt8ru15";

    ui::Child<ui::Image> imgProgress{this, "imgProgress"};
};

} // namespace pumvale::UI::GameScene
