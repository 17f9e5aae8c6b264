#pragma once

#include "foundation/ui/WindowExtend.h"

namespace pumvale {

namespace UI::Game {
class UISettingFrame;
}

/// The switches for sound and haptics, and the way to rate the game.
class SettingWindow final : public WindowExtend {
public:
    SettingWindow() { modal = true; }
    void Dispose() override;

protected:
    void OnInit() override;

private:
    void UpdateAudioSettingBtnState();
    void UpdateVibrationSettingBtnState();
    void OnAudioSettingBtnClick();
    void OnVibrationSettingBtnClick();
    void OnReviewBtnClick();

    engine::Ref<UI::Game::UISettingFrame> _frmSetting;
};

} // namespace pumvale
