/*
 * Connects the video offer to the box the player found: a watched video pays out its items, and
 * closing tells it that it was declined.
 */
#include "ui/gym/ItemBoxWindow.h"

#include "services/ads/offers/ADItemBox.h"
#include "ui/game/UIItemBoxFrame.h"

namespace pumvale {

namespace {

constexpr int ITEMS_IN_BOX = 12;

} // namespace

ItemBoxWindow::ItemBoxWindow(int itemType) : _itemType(itemType) {
    UsePopupStyle();
    LockJoystick();
}

void ItemBoxWindow::OnInit() {
    VideoOfferWindow::OnInit();
    auto& pane = *skin<UI::Game::UIItemBoxFrame>();
    // The item type serves directly as the page number.
    pane.ctrlType->SetPage(_itemType);
    InitControl(_itemType == ADItemBox::DRINKS ? AdSceneName::SCN_VIDEO_WATER : AdSceneName::SCN_VIDEO_TOWEL, *pane.btnGetStaff,
                {this, &ItemBoxWindow::OnVideoUnlockStaff}, *pane.btnClose);
}

void ItemBoxWindow::OnVideoUnlockStaff() {
    // The box may be gone by now; the window closes all the same.
    if (ADItemBox::lastADItemBox) ADItemBox::lastADItemBox->Rewarded(ITEMS_IN_BOX);
    Close();
}

void ItemBoxWindow::CloseBtnClick() {
    if (ADItemBox::lastADItemBox) ADItemBox::lastADItemBox->OnClose();
    Close();
}

} // namespace pumvale
