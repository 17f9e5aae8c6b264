#pragma once

#include "ui/gym/GymWindow.h"

namespace pumvale {

namespace UI::Game {
class UIHRFrame;
}

/// Lists the hired staff, each with two abilities to level up.
class HRFrameWindow final : public GymWindow {
public:
    /// Opened by the player, which is reported.
    HRFrameWindow();
    /// Opened again after the camera has shown a level-up.
    explicit HRFrameWindow(int from);

    /// The rows fill themselves in.
    void RenderStaffInfoList(int /*index*/, ui::Widget& /*item*/) {}

private:
    void OnInit() override;
    void InitView();

    engine::Ref<UI::Game::UIHRFrame> _uiPanel;
};

} // namespace pumvale
