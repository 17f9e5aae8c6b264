#pragma once

#include "ui/FullScreenWindow.h"

namespace pumvale {

namespace UI::Game {
class UIRaceFrame;
}

/// The race HUD: the countdown, the taps, the speed dial, both runners' progress and the boost.
class RaceFrameWindow final : public FullScreenWindow {
public:
    /// Null outside a race, and until the window is built.
    static engine::Ref<RaceFrameWindow> Inst() { return _inst; }

    /// Plays the countdown and then starts the race.
    void PlayRace();
    /// Follows the runner's own gain in speed, unless a tap is swinging the pointer.
    void UpdateSpeedDial(float speed);
    void UpdateRotation(float speed);
    void UpdateAcePropsNum();
    /// The player has crossed the line: no more input.
    void RaceEnd();
    /// Where won boosts fly to.
    engine::SceneObject& PosGlobal2FlyIn() const;

protected:
    void OnInit() override;
    void OnUpdate() override;

private:
    void InitView();
    void OnCountdownEnd();
    float AngleOf(float speed) const;
    void PlaceMarker(ui::Widget& marker, float worldZ) const;
    void ShowFinger();
    void OnTap();
    void OnSwingEnd();
    void OnAcePropsClick();
    void EndAceProps();
    void ShowAceProps();

    static inline engine::Ref<RaceFrameWindow> _inst;

    engine::Ref<UI::Game::UIRaceFrame> _uiPanel;
    /// The speeds at the two ends of the dial.
    engine::Vec2 _speedRange{0, 1};
    /// Where the pointer stands, or is swinging to.
    float _angle = 0;
    engine::Ref<engine::Tween> _tlRotate;
    bool _isRacing = false;
    /// A tap's swing is running.
    bool _isClick = false;
    /// A boost is running.
    bool _isAceProps = false;
};

} // namespace pumvale
