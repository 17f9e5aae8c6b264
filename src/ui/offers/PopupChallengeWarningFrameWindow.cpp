/*
 * Puts the `aiPower` of the race level data into the warning text and wires the two buttons.
 * Confirming has the main window enter the race and then closes the popup, while cancelling goes
 * straight to the inherited close handler.
 */
#include "ui/offers/PopupChallengeWarningFrameWindow.h"

#include "core/tables/GameDataManager.h"
#include "ui/game/UIPopupChallengeWarningFrame.h"
#include "ui/hud/PumvaleFrameWindow.h"

namespace pumvale {

void PopupChallengeWarningFrameWindow::OnInit() {
    PopupWindow::OnInit();
    const auto& pane = *skin<UI::Game::UIPopupChallengeWarningFrame>();
    pane.txtPowerTips->SetVar("power", GameDataManager::Inst().GetRaceLevelData().aiPower);
    pane.btnCancel->onClick += {this, &PopupChallengeWarningFrameWindow::OnCloseBtnClick};
    pane.btnConfirm->onClick += {this, &PopupChallengeWarningFrameWindow::OnConfirmClick};
}

void PopupChallengeWarningFrameWindow::OnConfirmClick() {
    PumvaleFrameWindow::Inst()->OnEnterRace();
    Close();
}

} // namespace pumvale
