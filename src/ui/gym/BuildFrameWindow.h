#pragma once

#include "ui/gym/GymWindow.h"

namespace pumvale {

class FitnessFacilities;
struct RidesInst;

namespace UI::Game {
class UIBuildFrame;
}

/// Offers a machine in three grades: as it is built, or later as a new skin.
class BuildFrameWindow final : public GymWindow {
public:
    /// What it is opened for.
    static constexpr int FIRST_BUILD = 0, RESKIN = 1;

    BuildFrameWindow(FitnessFacilities* facility, int from);

    void OnClickBuildFree();
    void OnClickBuildAD();
    void OnClickBuildGem();
    /// Changes to a skin that is already owned.
    void OnSelectBtnClick(int skinId);

private:
    enum Skin { FREE_SKIN, VIDEO_SKIN, GEM_SKIN };

    void OnInit() override;
    void InitView();
    void InitControl();
    void OnFreeSelectBtnClick() { OnSelectBtnClick(FREE_SKIN); }
    void OnADSelectBtnClick() { OnSelectBtnClick(VIDEO_SKIN); }
    void Grant(Skin grade);
    static void CompleteBuild(Skin grade);

    engine::Ref<FitnessFacilities> _fitnessFacilities;
    engine::Ref<RidesInst> _ridesInst;
    int _from;
    engine::Ref<UI::Game::UIBuildFrame> _uiPanel;
};

} // namespace pumvale
