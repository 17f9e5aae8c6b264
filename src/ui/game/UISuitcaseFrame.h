/*
 * Names the parts of the suitcase offer: background, close loader, amount and video button,
 * without state or handlers.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "services/ads/widgets/VideoButtons.h"

namespace pumvale::UI::Game {

/// The offer of a suitcase full of money.
class UISuitcaseFrame final : public ui::Binding<UISuitcaseFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxla5a72n";

    ui::Child<ui::Image> imgBg{this, "imgBg"};
    ui::Child<ui::Loader> btnClose{this, "btnClose"};
    ui::Child<ui::Text> lblMoney{this, "lblMoney"};
    // The button type comes from the ads widgets, unlike the plain Loader that closes the pane.
    ui::Child<UIBtnAD> btnGetMoney{this, "btnGetMoney"};
};

} // namespace pumvale::UI::Game
