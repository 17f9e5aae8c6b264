#pragma once

#include "foundation/base/DelegateDef.h"
#include "foundation/ui/Toolkit.h"

#include <vector>

namespace pumvale::UI::Game {

/// Buys a level for a member of staff: with money, or, when that is short or a start has been made, with a number of videos.
class UIBtnStaffLevelUp final : public ui::Binding<UIBtnStaffLevelUp, ui::Button> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxllg6a6w";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Text> lblPrice{this, "lblPrice"};
    ui::Child<ui::Text> txtProgress{this, "txtProgress"};
    ui::Child<ui::Transition> tlLoading{this, "tlLoading"};

    /// Takes the price, the videos watched and those needed. `onLvUp` hears true after each video, and false after a payment.
    void Init(int money, int adCount, int adNum, DelegateDef::calleeBool2Void onLvUp);
    void UpdateState();
    static void UpdateAllBtnAdState();

    void Dispose() override;

protected:
    void ConstructFromXML() override { _lstBtn.emplace_back(this); }

private:
    enum Page { PAY, VIDEO_LOADING, VIDEO_READY };

    void UpdateAdState();
    void ShowProgress();
    void OnMoneyLevelUp();
    void OnAdClick();
    void OnVideoClose(bool isRwd);

    static inline std::vector<engine::Ref<UIBtnStaffLevelUp>> _lstBtn;

    int _money = 0;
    int _adCount = 0;
    int _adNum = 0;
    DelegateDef::calleeBool2Void _onLvUp;
};

} // namespace pumvale::UI::Game
