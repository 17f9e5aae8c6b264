#pragma once

#include "foundation/base/DelegateDef.h"
#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The reward wheel: an arrow that swings over three multipliers, the highest in the middle.
class UIFinishCoinRateCom final : public ui::Binding<UIFinishCoinRateCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlinzsaq";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Image> arrow{this, "arrow"};
    ui::Child<ui::Transition> tlTurn0{this, "tlTurn0"};
    ui::Child<ui::Transition> tlTurn{this, "tlTurn"};

    /// The multiplier under the arrow.
    int curRewardRate() const { return _curRewardRate; }

    // The callback is called each time the arrow reaches another multiplier.
    void InitVideoRateHook123(DelegateDef::calleeVoid callee);
    /// `isAdd` shows the rates as "+2" in place of "×2".
    void InitVideoRateHook235(DelegateDef::calleeVoid callee, bool isAdd);

private:
    enum Page { PLUS_123, PLUS_235, TIMES_235 };

    void Arm(Page page, int low, int middle, int high, DelegateDef::calleeVoid callee);
    void OnEnterReverse(int rate);

    int _curRewardRate = 0;
    DelegateDef::calleeVoid _callee;
};

} // namespace pumvale::UI::Game
