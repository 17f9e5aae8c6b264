/*
 * Shows one decoration and sells it when its turn comes. Init loads the data for its index,
 * chooses the picture and derives the standing from the saved progress. A LOCKED item waits for
 * RIDE_SELECT to name its index and then becomes NEXT; Build turns NEXT into BOUGHT. While it is
 * NEXT, the item also follows the balance to set the red point in the main window.
 */
#include "ui/game/UIRidesItemCom.h"

#include "core/state/GameManager.h"
#include "core/state/SavedProgress.h"
#include "core/tables/GameDataManager.h"
#include "core/text/GameText.h"
#include "core/workout/FitnessRides.h"
#include "core/workout/PumvaleManager.h"
#include "fmt/core.h"
#include "foundation/base/MsgType.h"
#include "ui/PumvaleMoneyFormat.h"
#include "ui/WinTool.h"
#include "ui/hud/PumvaleFrameWindow.h"

#include <algorithm>

namespace pumvale::UI::Game {

namespace {

/// The pages of `ctrlDecorateType`. The furniture follows in the order of `DecorateType`.
enum Picture { RIDE, FLOOR, FIRST_FURNITURE };

constexpr int LAST_REAL_INDEX = SavedProgress::DECORATION_COUNT - 1;

// Gives a page counted from zero within a group, which relies on the group's enumerators being
// consecutive.
int StepsFrom(DecorateType first, DecorateType type) {
    return static_cast<int>(type) - static_cast<int>(first);
}

} // namespace

void UIRidesItemCom::Init(int index) {
    _idx = index;
    _decorateData = GameDataManager::Inst().GetDecorateValueData(index);

    ShowPicture();
    txtUpValue->SetVar("value", fmt::format("{}", _decorateData.value));
    btnBuild->txtPrice->SetText(PumvaleMoneyFormat::PriceFormatToKMB(_decorateData.cost));
    btnBuild->onClick += {this, &UIRidesItemCom::Build};

    const int next = SavedProgress::decorateItemIdx() + 1;
    // If the last bought index is 4, then item 5 is NEXT, 6 and above are LOCKED, and 4 and below
    // are BOUGHT.
    SetStanding(index > next ? LOCKED : index == next ? NEXT : BOUGHT);
    if (index == next) UpdateRedPoint();
}

void UIRidesItemCom::ShowPicture() {
    const DecorateType type = _decorateData.decorateType;
    const bool isReal = _idx <= LAST_REAL_INDEX;
    // Real items get page 0, and those past the end count up to the last page. If the last real
    // index were 9 and there were three pages, 9 would give 0, 10 would give 1, and 11 and above
    // would give 2.
    ctrlFakeItem->SetPage(std::clamp(_idx - LAST_REAL_INDEX, 0, ctrlFakeItem->pageCount() - 1));
    ctrlType->SetPage("none");

    // The groups are tested from the highest enumerator down, so the order of these tests must
    // follow the order of DecorateType.
    if (type >= DecorateType::TowelRack) {
        ctrlDecorateType->SetPage(FIRST_FURNITURE + StepsFrom(DecorateType::TowelRack, type));
    } else if (type >= DecorateType::Ground1) {
        ctrlDecorateType->SetPage(FLOOR);
        if (isReal) ctrlState->SetPage(StepsFrom(DecorateType::Ground1, type));
    } else {
        ctrlDecorateType->SetPage(RIDE);
        if (!isReal) return;
        ctrlType->SetPage(static_cast<int>(PumvaleManager::inst()->curFitnessRides()->ridesType()));
        ctrlState->SetPage(StepsFrom(DecorateType::RidesSkin1, type));
    }
}

void UIRidesItemCom::SetStanding(Standing standing) {
    ctrlControl->SetPage(standing);
    // Both subscriptions are dropped first, so a repeated call adds no duplicate and the item
    // keeps just the one its new standing needs.
    MsgType::RIDE_SELECT -= {this, &UIRidesItemCom::OnRidesSelect};
    MsgType::MONEY_CHANGE -= {this, &UIRidesItemCom::UpdateRedPoint};
    if (standing == LOCKED) MsgType::RIDE_SELECT += {this, &UIRidesItemCom::OnRidesSelect};
    if (standing == NEXT) MsgType::MONEY_CHANGE += {this, &UIRidesItemCom::UpdateRedPoint};
}

void UIRidesItemCom::OnRidesSelect(int idx) {
    if (idx == _idx) SetStanding(NEXT);
}

void UIRidesItemCom::UpdateRedPoint() {
    PumvaleFrameWindow::Inst()->UpDateRidesRedPoint(GameManager::inst()->money() >= _decorateData.cost);
}

void UIRidesItemCom::Build() {
    // Clicks on LOCKED or BOUGHT items end here, so a second click cannot pay twice.
    if (ctrlControl->page() != NEXT) return;
    GameManager& game = *GameManager::inst();
    if (game.money() < _decorateData.cost) return WinTool::FlashTip(GameText::UI_11());

    // Comes before the payment so that the item has stopped listening to MONEY_CHANGE when its own
    // price is deducted, and cannot set the red point again from that price.
    SetStanding(BOUGHT);
    PumvaleFrameWindow::Inst()->UpDateRidesRedPoint(false);
    PumvaleManager::inst()->DecorateItemUnLock(_idx);
    game.AddMoney(-_decorateData.cost);
}

} // namespace pumvale::UI::Game
