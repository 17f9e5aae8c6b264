/*
 * Names the close loader and the audio, vibration and review buttons of the settings pane, and
 * itself attaches no handlers.
 */
#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The settings pane.
class UISettingFrame final : public ui::Binding<UISettingFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlmqwfbk";

    // This is a Loader, unlike the three Buttons below.
    ui::Child<ui::Loader> btnClose{this, "btnClose"};
    ui::Child<ui::Button> btnAudioSetting{this, "btnAudioSetting"};
    ui::Child<ui::Button> btnVibrationSetting{this, "btnVibrationSetting"};
    ui::Child<ui::Button> btnReview{this, "btnReview"};
};

} // namespace pumvale::UI::Game
