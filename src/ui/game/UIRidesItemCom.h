/*
 * Declares the row widget of the decoration list: its named controllers, button and text, plus the
 * decoration data and index behind them. The item renderer in UIRidesSelectCom calls Init with the
 * item's index.
 */
#pragma once

#include "core/tables/TableRows.h"
#include "foundation/ui/Toolkit.h"
#include "ui/game/UIUnLockBtn.h"

namespace pumvale::UI::Game {

/// One decoration in the list. They are bought in order.
class UIRidesItemCom final : public ui::Binding<UIRidesItemCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlzhny8j";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Controller> ctrlControl{this, "ctrlControl"};
    ui::Child<ui::Controller> ctrlDecorateType{this, "ctrlDecorateType"};
    ui::Child<ui::Controller> ctrlFakeItem{this, "ctrlFakeItem"};
    ui::Child<UIUnLockBtn> btnBuild{this, "btnBuild"};
    ui::Child<ui::Text> txtUpValue{this, "txtUpValue"};

    void Init(int index);

private:
    /// The pages of `ctrlControl`.
    enum Standing { LOCKED, NEXT, BOUGHT };

    void ShowPicture();
    // LOCKED, NEXT and BOUGHT count as 0, 1 and 2, so reordering the enum changes the page numbers
    // they stand for.
    void SetStanding(Standing standing);
    void OnRidesSelect(int idx);
    void UpdateRedPoint();
    void Build();

    DecorateValueData _decorateData;
    // The default equals the first item's index, so it can't tell an uninitialised row from the
    // first one.
    int _idx = 0;
};

} // namespace pumvale::UI::Game
