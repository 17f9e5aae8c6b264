#pragma once

#include "foundation/ui/Toolkit.h"

namespace engine {
class Tween;
}

namespace pumvale::UI::Game {

/// Announces the idle interstitial with a short countdown, and then shows it.
class UIADTickerCom final : public ui::Binding<UIADTickerCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxla5a72j";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Image> imgProgress{this, "imgProgress"};
    ui::Child<ui::Text> txtTime{this, "txtTime"};
    ui::Child<ui::Transition> tlFadeOut{this, "tlFadeOut"};
    ui::Child<ui::Transition> tlFadeIn{this, "tlFadeIn"};

    /// Null while there is none.
    static inline engine::Ref<UIADTickerCom> inst;

    /// Set by whatever must not be interrupted. A race, its settlement and any top window hold the countdown without it.
    bool puse = false;

protected:
    void ConstructFromXML() override;

private:
    enum Page { HIDDEN, COUNTING };
    static constexpr int TIP_TIME_BEFORE_PLAY = 5;

    bool IsHeld() const;
    void Delay2UnlockIdleItst();
    void OnTicker();
    void ChangeState(Page state);
    void TickOnce();
    void PlayCoutdown();

    int _tick2Play = 0;
    engine::Ref<engine::Tween> _tlCountDown;
};

} // namespace pumvale::UI::Game
