/*
 * Sells one staff slot in either of two ways: for the whole price in money, or for one or two
 * videos, whose count is kept on the slot and not in the window. Both ways end in Hire, which
 * unlocks the slot and closes the window. A video that does not complete the count is reported and
 * saved, and the labels are refreshed.
 */
#include "ui/gym/StaffUnlockWindow.h"

#include "core/state/GameManager.h"
#include "fmt/core.h"
#include "management/staff/NpcBase.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/PumvaleMoneyFormat.h"
#include "ui/game/UIUnlockStaffFrame.h"

namespace pumvale {

namespace {

constexpr int BUILT_BY_VIDEO = 2;

} // namespace

StaffUnlockWindow::StaffUnlockWindow(int cost, RidesInst* inst) : _cost(cost), _inst(inst) {
    UsePopupStyle();
    LockJoystick();
    CountAsTopWindow();
}

int StaffUnlockWindow::needAD() const {
    return _inst->numSlot == ONE_AD_SLOT ? 1 : VIDEO_UNLOCK_CNT;
}

void StaffUnlockWindow::OnInit() {
    GymWindow::OnInit();
    _uiPanel = skin<UI::Game::UIUnlockStaffFrame>();
    InitView();
    InitControl();
}

void StaffUnlockWindow::InitView() {
    // Without an NPC for the slot, the pane keeps the pages it was made with.
    if (const NpcBase* npc = NpcBase::GetNpc(_inst->numSlot)) {
        _uiPanel->ctrlType->SetPage(static_cast<int>(npc->staffType()));
        _uiPanel->ctrlSkin->SetPage(npc->conductorData().iconIdx);
    }
    _uiPanel->btnPay->SetText(PumvaleMoneyFormat::PriceFormatToKMB(_cost));
    RefreshView();
}

void StaffUnlockWindow::InitControl() {
    _uiPanel->btnClose->onClick += {this, &StaffUnlockWindow::OnCloseBtnClick};
    _uiPanel->btnGetStaffMultAd->OnVideoRwd += {this, &StaffUnlockWindow::OnVideoUnlockStaffMultAd};
    _uiPanel->btnPay->onClick += {this, &StaffUnlockWindow::OnMoneyUnlockStaff};
}

void StaffUnlockWindow::RefreshView() {
    _uiPanel->btnPay->SetGrayed(GameManager::inst()->money() < _cost);
    _uiPanel->btnGetStaffMultAd->txtProgress->SetText(fmt::format("{}/{}", _inst->payed, needAD()));
}

void StaffUnlockWindow::OnMoneyUnlockStaff() {
    // The button is grayed only when RefreshView runs, so the money is checked again at the click.
    if (GameManager::inst()->money() < _cost) return;
    _inst->payed = _cost;
    GameManager::inst()->AddMoney(-_cost);
    Hire();
}

void StaffUnlockWindow::OnVideoUnlockStaffMultAd() {
    // The new video is counted before the comparison. With two needed, the first gives 1/2 and
    // goes on below, and the second hires; slot 10001 hires at its first.
    if (++_inst->payed >= needAD()) return Hire();
    GameManager& game = *GameManager::inst();
    AnalysticsUtil::CollectBuild(_inst->numSlot, game.money(), 0, 0, BUILT_BY_VIDEO, game.heart_time());
    game.SaveRides();
    RefreshView();
}

void StaffUnlockWindow::Hire() {
    GameManager::inst()->UnlockRidesSlot(*_inst);
    Close();
}

} // namespace pumvale
