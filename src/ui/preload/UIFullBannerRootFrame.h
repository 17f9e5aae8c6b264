#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Preload {

/// The pane that holds the banner's strip.
class UIFullBannerRootFrame final : public ui::Binding<UIFullBannerRootFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://q1gudxmw9a0l2whx";

    ui::Child<ui::Panel> comBannerHolder{this, "comBannerHolder"};
};

} // namespace pumvale::UI::Preload
