/*
 * Builds one row for each hired member of staff when it opens, and shows a different page if there
 * is nobody.
 */
#include "ui/gym/HRFrameWindow.h"

#include "management/gym/GymManager.h"
#include "management/staff/NpcBase.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/game/UIHRFrame.h"
#include "ui/game/UIStaffItemsCom.h"

namespace pumvale {

using namespace UI::Game;

// Delegates for the holds and then reports the opening. The `int` constructor reports nothing, so
// a reopening is not counted as another visit.
HRFrameWindow::HRFrameWindow() : HRFrameWindow(0) {
    AnalysticsUtil::CollectUIShow("npc_levelup");
}

HRFrameWindow::HRFrameWindow(int /*from*/) {
    UsePopupStyle();
    LockJoystick();
    PauseAdCountdown();
    CountAsTopWindow();
}

void HRFrameWindow::OnInit() {
    GymWindow::OnInit();
    _uiPanel = skin<UIHRFrame>();
    InitView();
    _uiPanel->btnClose->onClick += {this, &HRFrameWindow::OnCloseBtnClick};
}

void HRFrameWindow::InitView() {
    ui::List& list = *_uiPanel->listStaffInfo;
    for (const StaffType type : GymManager::inst()->ticketPriceData()->arrStaff)
        for (NpcBase* npc : NpcBase::dictNpc[type])
            if (npc) dynamic_cast<UIStaffItemsCom&>(list.AddItemFromPool()).Init(*npc);
    // Read after the loop, when the row count is final.
    _uiPanel->ctrlState->SetPage(list.itemCount() > 0 ? "staff" : "nobody");
}

} // namespace pumvale
