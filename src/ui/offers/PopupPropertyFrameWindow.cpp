/*
 * Draws one offer at random from the upgrades that can still rise, or all three together, and sets
 * up the cards and the wheel to match. `_offered` carries the choice from `InitView` to the
 * payout. If it is still empty once the window is shown, the window closes itself.
 */
#include "ui/offers/PopupPropertyFrameWindow.h"

#include "core/state/GameManager.h"
#include "engine/base/Random.h"
#include "ui/game/UILvUpItemBtn.h"

namespace pumvale {

using UI::Game::UILvUpItemBtn;

void PopupPropertyFrameWindow::InitView() {
    // A page for each upgrade, in the order of `BtnType`, and a last one for all three.
    const int allPage = _uiPanel->ctrlType->pageCount() - 1;
    // If the upgrade of page 1 is at its highest level, `pages` becomes {0, 2}, and then {0, 2, 3}
    // with the joint page.
    std::vector<int> pages;
    for (int page = 0; page < allPage; ++page)
        if (!GameManager::inst()->IsMaxLv(static_cast<BtnType>(page))) pages.push_back(page);
    if (pages.empty()) return;
    // With a single candidate the joint page stays out of the draw, so that upgrade is the one
    // offered.
    if (pages.size() > 1) pages.push_back(allPage);

    const int page = pages[engine::Random::Range(0, static_cast<int>(pages.size()))];
    _uiPanel->ctrlType->SetPage(page);
    if (page == allPage)
        OfferAll();
    else
        OfferOne(static_cast<BtnType>(page));
    // Comes after the wheel has been set up, because the label shows its rate.
    ShowRewardBtn();
}

void PopupPropertyFrameWindow::OnShown() {
    OfferWindow::OnShown();
    // This is the earliest moment: a window cannot be closed while it is opening.
    if (_offered.empty()) Close();
}

void PopupPropertyFrameWindow::OfferOne(BtnType type) {
    _offered = {type};
    _uiPanel->comCard1->ctrlType->SetPage(UILvUpItemBtn::PicturePage(type));
    _uiPanel->coinRateCom->InitVideoRateHook235({this, &PopupPropertyFrameWindow::ShowRewardBtn}, true);
    _uiPanel->btnNoAd->ctrlType->SetPage(1);
    _uiPanel->btnNoAd->txtMoney->SetVar("money", "+1");
}

void PopupPropertyFrameWindow::OfferAll() {
    _offered = {BtnType::Money, BtnType::Hand, BtnType::Foot};
    _uiPanel->comCard1->ctrlType->SetPage(UILvUpItemBtn::PicturePage(BtnType::Money));
    _uiPanel->comCard2->ctrlType->SetPage(UILvUpItemBtn::PicturePage(BtnType::Foot));
    _uiPanel->comCard3->ctrlType->SetPage(UILvUpItemBtn::PicturePage(BtnType::Hand));
    _uiPanel->coinRateCom->InitVideoRateHook123({this, &PopupPropertyFrameWindow::ShowRewardBtn});
    _uiPanel->btnNoAd->ctrlType->SetPage(0);
}

void PopupPropertyFrameWindow::ShowRewardBtn() {
    _uiPanel->btnPay->txtTips->SetVar("num", rate());
}

void PopupPropertyFrameWindow::BtnLvUp() {
    for (const BtnType type : _offered) PumvaleFrameWindow::Inst()->BtnLvUp(type, rate());
    Close();
}

void PopupPropertyFrameWindow::NoAd() {
    // The plain reward of one level belongs to a single offer; the joint offer gives nothing here.
    // The test also keeps `front()` away from an empty list.
    if (_offered.size() == 1) PumvaleFrameWindow::Inst()->BtnLvUp(_offered.front(), 1);
}

} // namespace pumvale
