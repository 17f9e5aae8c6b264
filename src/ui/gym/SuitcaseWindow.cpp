/*
 * Offers the money that GymManager names when the window opens, for one video. It is paid when the
 * video reports it as earned or, failing that, when the reward arrives, and both paths meet in
 * Pay. Taking and declining both end in Close, which tells the suitcase.
 */
#include "ui/gym/SuitcaseWindow.h"

#include "core/state/GameManager.h"
#include "management/gym/GymManager.h"
#include "management/player/PlayerControl.h"
#include "services/ads/offers/AdDollarSuitcase.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/PumvaleMoneyFormat.h"
#include "ui/game/UISuitcaseFrame.h"

#include <utility>

namespace pumvale {

SuitcaseWindow::SuitcaseWindow() {
    UsePopupStyle();
    LockJoystick();
}

void SuitcaseWindow::OnInit() {
    VideoOfferWindow::OnInit();
    auto& pane = *skin<UI::Game::UISuitcaseFrame>();
    // Fetched once, so that the label, the reports and the payment share one amount.
    _cntMoney = GymManager::inst()->FetchCurMoneyCnt();
    pane.lblMoney->SetText("+ " + PumvaleMoneyFormat::MoneyFormatToKMB(_cntMoney));
    Report(SHOWN);
    InitControl(AdSceneName::SCN_VIDEO_IDLECASHBOX, *pane.btnGetMoney, {this, &SuitcaseWindow::OnVideoUnlockStaff}, *pane.btnClose);
    pane.btnGetMoney->OnVideoEarned += {this, &SuitcaseWindow::Pay};
}

void SuitcaseWindow::Pay() {
    // If both events come, the first call finds false and pays, and the second finds true and
    // returns.
    if (std::exchange(_isPaid, true)) return;
    GameManager::inst()->HFTAndSave(_cntMoney);
}

void SuitcaseWindow::OnVideoUnlockStaff() {
    Pay();
    Report(TAKEN);
    GameManager::inst()->AdRewardMoney2Player(_cntMoney, PlayerControl::inst()->transform().position());
    Close();
}

void SuitcaseWindow::CloseBtnClick() {
    Report(DECLINED);
    Close();
}

void SuitcaseWindow::Close() {
    if (const auto suitcase = AdDollarSuitcase::inst()) suitcase->Rewarded();
    VideoOfferWindow::Close();
}

void SuitcaseWindow::Report(Step step) const {
    AnalysticsUtil::CollectMoneyBox(step, _cntMoney, GameManager::inst()->money());
}

} // namespace pumvale
