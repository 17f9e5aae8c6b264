/*
 * Sells a staff level for money or for videos, and rebuilds the page, the click handler and the
 * poll together in `UpdateState`. While no video is loaded, a timer asks again each second and
 * turns the page once one is there. Payments and watched videos both end in the callback given to
 * `Init`.
 */
#include "services/ads/widgets/UIBtnStaffLevelUp.h"

#include "core/state/GameManager.h"
#include "services/ads/ADTrader.h"
#include "services/ads/AdLabor.h"
#include "services/ads/AdSceneName.h"
#include "ui/PumvaleMoneyFormat.h"

#include <fmt/format.h>

namespace pumvale::UI::Game {

namespace {
constexpr std::string_view PLACEMENT = AdSceneName::SCN_VIDEO_LEVELUP;
constexpr float POLL_SEC = 1;
} // namespace

void UIBtnStaffLevelUp::Init(int money, int adCount, int adNum, DelegateDef::calleeBool2Void onLvUp) {
    _money = money;
    _adCount = adCount;
    _adNum = adNum;
    _onLvUp = std::move(onLvUp);
    UpdateState();
}

void UIBtnStaffLevelUp::UpdateAllBtnAdState() {
    for (const auto& button : _lstBtn) button->UpdateState();
}

void UIBtnStaffLevelUp::UpdateState() {
    // This runs many times on one button, so the old handler must go first, or one click could
    // both pay and play a video.
    onClick.Clear();
    ui::Timers::Remove({this, &UIBtnStaffLevelUp::UpdateAdState}); // Or a video that loads later would turn a price into its own page.

    // With a price of 500 and 600 in hand, a count of 0 gives the pay page, but a count of 1 stays
    // with the videos.
    if (_adCount == 0 && GameManager::inst()->money() >= _money) {
        lblPrice->SetText(PumvaleMoneyFormat::PriceFormatToKMB(_money));
        ctrlState->SetPage(PAY);
        onClick += {this, &UIBtnStaffLevelUp::OnMoneyLevelUp};
        return;
    }

    if (ADTrader::inst().IsAvaiable(PLACEMENT)) {
        ctrlState->SetPage(VIDEO_READY);
    } else {
        ctrlState->SetPage(VIDEO_LOADING);
        AdLabor::LoadVideoAD(PLACEMENT, true);
        ui::Timers::Every(POLL_SEC, {this, &UIBtnStaffLevelUp::UpdateAdState});
    }
    ShowProgress();
    onClick += {this, &UIBtnStaffLevelUp::OnAdClick};
}

void UIBtnStaffLevelUp::UpdateAdState() {
    // The first request may have been dropped for following another too closely.
    if (!ADTrader::inst().IsAvaiable(PLACEMENT)) return AdLabor::LoadVideoAD(PLACEMENT, true);
    ui::Timers::Remove({this, &UIBtnStaffLevelUp::UpdateAdState});
    ctrlState->SetPage(VIDEO_READY);
}

void UIBtnStaffLevelUp::ShowProgress() {
    txtProgress->SetText(fmt::format("{}/{}", _adCount, _adNum));
}

void UIBtnStaffLevelUp::OnMoneyLevelUp() {
    // The balance may have dropped since the page was drawn.
    if (GameManager::inst()->money() < _money) return;
    GameManager::inst()->AddMoney(-_money);
    _onLvUp(false);
}

void UIBtnStaffLevelUp::OnAdClick() {
    if (ADTrader::inst().IsAvaiable(PLACEMENT))
        AdLabor::ShowVideo(PLACEMENT, {this, &UIBtnStaffLevelUp::OnVideoClose});
    else
        AdLabor::LoadVideoAD(PLACEMENT, true);
}

void UIBtnStaffLevelUp::OnVideoClose(bool isRwd) {
    if (!isRwd) return;
    // With 3 videos needed, the label goes to 1/3 and then 2/3, and the third video leaves it as
    // it is.
    if (++_adCount < _adNum) ShowProgress();
    _onLvUp(true);
}

void UIBtnStaffLevelUp::Dispose() {
    // The list is shared by all these buttons, so a disposed one must leave it before the next
    // `UpdateAllBtnAdState`.
    std::erase(_lstBtn, this);
    Button::Dispose();
}

} // namespace pumvale::UI::Game
