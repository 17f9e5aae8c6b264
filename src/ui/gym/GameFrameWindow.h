#pragma once

#include "ui/FullScreenWindow.h"

namespace pumvale {

class FitnessFacilities;
enum class HandItemType;

namespace UI::Game {
class UIGameFrame;
class UITipsUICom;
} // namespace UI::Game

/// The gym's HUD: the money, what the nearby stands are missing, and the button that gives a machine a new skin.
class GameFrameWindow final : public FullScreenWindow {
public:
    /// Null until the HUD is built, and once it is gone.
    static engine::Ref<GameFrameWindow> Inst() { return _inst; }

    void Dispose() override;

    /// It goes quiet while the player works at a desk or watches a workout.
    void JoinOperate(bool isOperating);
    void RefreshShowState();

    void ShowOpenBuildBtn(FitnessFacilities& machine);
    void HideOpenBuildBtn();
    void OnOpenBuildBtnClick();

    void ShowTips(HandItemType handItemType);
    void HideTips(HandItemType handItemType);
    void UpdateTipsUIPos();

    void OnRidesUnlock();

private:
    using Tips = std::vector<engine::Ref<UI::Game::UITipsUICom>>;

    void OnInit() override;
    Tips::iterator FindTip(HandItemType handItemType);

    static inline engine::Ref<GameFrameWindow> _inst;
    engine::Ref<UI::Game::UIGameFrame> _uiPanel;
    engine::Ref<FitnessFacilities> _fitnessFacilities;
    bool _isOperating = false;
    Tips _lstTipsUI;
};

} // namespace pumvale
