#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The button for the day's free gem, which counts down to the next one.
class UIFreeGemCom final : public ui::Binding<UIFreeGemCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxls35p49";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Text> lblPrice{this, "lblPrice"};
    ui::Child<ui::Loader> icon{this, "icon"};
    ui::Child<ui::Text> lblCnt{this, "lblCnt"};
    ui::Child<ui::Text> lblCD{this, "lblCD"};
    ui::Child<ui::Transition> tlNoYet{this, "tlNoYet"};
    ui::Child<ui::Transition> tlFadeOut{this, "tlFadeOut"};

    void UpdateState();
    void OnFreeGemClick();

protected:
    void ConstructFromXML() override;
    void OnUpdate() override;

private:
    /// The pages of `ctrlState`.
    enum State { READY, WAITING };

    /// The real time at which the countdown is written again.
    double _lastTime4Tick = 0;
};

} // namespace pumvale::UI::Game
