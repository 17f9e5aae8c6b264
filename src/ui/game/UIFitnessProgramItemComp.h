#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIGuideFinger.h"

namespace pumvale {
class FitnessFacilities;
}

namespace pumvale::UI::Game {

/// One machine in a customer's fitness plan.
class UIFitnessProgramItemComp final : public ui::Binding<UIFitnessProgramItemComp, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxla67u1h";

    ui::Child<ui::Controller> ridesType{this, "ridesType"};
    ui::Child<ui::Controller> ctrl{this, "ctrl"};
    ui::Child<ui::Controller> level{this, "level"};
    ui::Child<ui::Image> img{this, "img"};
    ui::Child<UIGuideFinger> comGuideFinger{this, "comGuideFinger"};

    /// `machineLevel` says how well it trains the customer's muscle. A card with no machine, or with one that is not free, is greyed.
    void Init(FitnessFacilities* machine, int machineLevel);
    void DisPlayFinger(bool show) { comGuideFinger->SetVisible(show); }

private:
    void OnClick();
    void GreyOut();

    engine::Ref<FitnessFacilities> _rides;
};

} // namespace pumvale::UI::Game
