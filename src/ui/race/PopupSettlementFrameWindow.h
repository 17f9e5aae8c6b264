#pragma once

#include "engine/scene/Routine.h"
#include "ui/PopupWindow.h"

namespace pumvale {

namespace UI::Game {
class UIPopupSettlementFrame;
}

/// Announces the next theme, and takes the player there.
class PopupSettlementFrameWindow final : public PopupWindow {
protected:
    void OnInit() override;

private:
    void OnBtnClick();
    void ExitRace();
    static engine::Routine LoadTheme(engine::Ref<PopupSettlementFrameWindow> popup);

    engine::Ref<UI::Game::UIPopupSettlementFrame> _uiPanel;
};

} // namespace pumvale
