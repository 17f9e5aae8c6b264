/*
 * Binds the three graphs and the title text of the start-up pane to its children by name, with no
 * logic of its own.
 */
#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Preload {

/// The start-up picture and title.
class UIPreloadFrame final : public ui::Binding<UIPreloadFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://q1gudxmwf75q1";

    ui::Child<ui::Graph> gpTop{this, "gpTop"};
    ui::Child<ui::Graph> gpBottom{this, "gpBottom"};
    ui::Child<ui::Graph> gpMiddle{this, "gpMiddle"};
    ui::Child<ui::Text> lblTitle{this, "lblTitle"};
};

} // namespace pumvale::UI::Preload
