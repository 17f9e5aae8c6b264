/*
 * Shows the result of a race and pays its prize at most once, either plain or multiplied by the
 * wheel. The reward button holds the wheel's rate and then goes through a coupon, a ready video or
 * a wait for one; if no reward comes, the wheel is released and the button set up afresh. Both
 * buttons pay only through `TakeReward`, and then leave by `ExitRace`. A win that ends the series
 * goes on to the settlement popup instead, once the progress picture has filled.
 */
#include "ui/race/SettlementFrameWindow.h"

#include "core/camera/CameraManager.h"
#include "core/race/RaceManager.h"
#include "core/state/Amount.h"
#include "core/state/GameManager.h"
#include "core/tables/GameDataManager.h"
#include "core/workout/FitnessPlayer.h"
#include "engine/tween/Tweens.h"
#include "fmt/core.h"
#include "foundation/base/MsgType.h"
#include "foundation/ui/WindowManager.h"
#include "services/ads/ADTrader.h"
#include "services/ads/AdLabor.h"
#include "services/ads/AdSceneName.h"
#include "ui/PumvaleMoneyFormat.h"
#include "ui/WindowId.h"
#include "ui/game/UISettlementFrame.h"
#include "ui/hud/PumvaleFrameWindow.h"

#include <utility>

namespace pumvale {

namespace {
/// The pages of the reward button. On `OPENING` the player has tapped it, and the video is on its way.
enum RewardPage { VIDEO_READY, VIDEO_LOADING, COUPON, OPENING };

constexpr float FILL_SECONDS = 1;
constexpr float VIDEO_POLL_SECONDS = 1;
/// A video that the player has asked for is looked for more often, and opens as soon as it has come. If it has not come by the
/// end of the wait, the wheel swings again, and the button waits for the next tap.
constexpr float ASKED_POLL_SECONDS = 0.1f;
constexpr float ASKED_WAIT_SECONDS = 15;
constexpr std::string_view PLACEMENT = AdSceneName::SCN_VIDEO_SETTLE;
} // namespace

void SettlementFrameWindow::OnInit() {
    FullScreenWindow::OnInit();
    _uiPanel = skin<UI::Game::UISettlementFrame>();
    InitView();
    InitControl();
}

void SettlementFrameWindow::InitView() {
    _uiPanel->ctrl->SetPage(_isWin ? 0 : 1);
    _uiPanel->txtRank->SetVar("rank", _isWin ? 1 : 2);
    if (_isNewTheme) _uiPanel->ctrlState->SetPage(1);
    ShowSeries(_beaten, GameDataManager::Inst().raceNums());

    _uiPanel->btnGetMoney->txtMoney->SetVar("money", PumvaleMoneyFormat::MoneyFormatToKMB(_money));
    _uiPanel->coinRateCom->InitVideoRateHook235({this, &SettlementFrameWindow::ShowRewardBtnCoin}, false);
    ShowRewardBtnCoin();
    InitRewardBtn();
}

void SettlementFrameWindow::InitControl() {
    _uiPanel->btnPlay->onClick += {this, &SettlementFrameWindow::OnClickVideoMoney};
    _uiPanel->btnGetMoney->onClick += {this, &SettlementFrameWindow::OnBtnClick};
}

void SettlementFrameWindow::ShowSeries(int beaten, int rivals) {
    _uiPanel->ridesUnlockProcessCom->ctrlType->SetPage(GameManager::inst()->gameTheme() == ThemeType::Bike_Run ? 1 : 0);
    // `rivals` is the divisor and must be above zero.
    const auto shareOf = [rivals](int count) { return static_cast<float>(count) / static_cast<float>(rivals); };
    if (!_isWin) return UpdateProcess(shareOf(beaten));

    // `beaten` already includes this win, so the picture starts one rival earlier: with 2 of 4
    // beaten it fills from 25% to 50%.
    UpdateProcess(shareOf(beaten - 1));
    engine::tween::Value(*this, shareOf(beaten - 1), shareOf(beaten), FILL_SECONDS, [this](float value) { UpdateProcess(value); })
        .SetEase(engine::Ease::Linear)
        .OnComplete({this, &SettlementFrameWindow::OnUpdateProcessEnd});
}

void SettlementFrameWindow::UpdateProcess(float value) {
    const UI::Game::UIRidesUnlockProcessCom& picture = *_uiPanel->ridesUnlockProcessCom;
    (picture.ctrlType->page() == 0 ? picture.bike : picture.butterfly)->SetFillAmount(value);
    // The cast drops the fraction, so 2 of 3 reads 66%.
    _uiPanel->lblSkinProcess->SetText(fmt::format("{}%", static_cast<int>(value * 100)));
}

void SettlementFrameWindow::OnUpdateProcessEnd() {
    if (!_isNewTheme) return;
    // `ExitRace` is not used on this way out: the popup changes the theme and brings back the main
    // window itself.
    WindowManager::Open(WindowId::SETTLEMENT_POPUP);
    Close();
}

int SettlementFrameWindow::multipliedMoney() const {
    // The label, the debt and the payout all use this product. With a prize of 200 and a rate of 3
    // at the tap they stay at 600 until the rate is released.
    return AmountProduct(_money, _rateAtTap.value_or(_uiPanel->coinRateCom->curRewardRate()));
}

void SettlementFrameWindow::ShowRewardBtnCoin() {
    _uiPanel->btnPlay->txtMoney->SetText(PumvaleMoneyFormat::MoneyFormatToKMB(multipliedMoney()));
}

void SettlementFrameWindow::InitRewardBtn() {
    // A coupon comes first, and while there is one no video is requested here.
    if (GameManager::inst()->coupon() > 0) return _uiPanel->btnPlay->ctrlState->SetPage(COUPON);
    if (ADTrader::inst().IsAvaiable(PLACEMENT)) return _uiPanel->btnPlay->ctrlState->SetPage(VIDEO_READY);
    _uiPanel->btnPlay->ctrlState->SetPage(VIDEO_LOADING);
    AdLabor::LoadVideoAD(PLACEMENT, false);
    ui::Timers::Every(VIDEO_POLL_SECONDS, {this, &SettlementFrameWindow::CheckMoneyAD});
}

void SettlementFrameWindow::CheckMoneyAD() {
    if (!ADTrader::inst().IsAvaiable(PLACEMENT)) return;
    // Both the slow and the fast poll end here. The page tells them apart: on `OPENING` the player
    // is already waiting, so the video starts without another tap.
    ui::Timers::Remove({this, &SettlementFrameWindow::CheckMoneyAD});
    if (_uiPanel->btnPlay->ctrlState->page() == OPENING) return ShowVideo();
    _uiPanel->btnPlay->ctrlState->SetPage(VIDEO_READY);
}

void SettlementFrameWindow::HoldRate() {
    // Paused before the rate is read, so that the wheel stands at the value that is kept.
    _uiPanel->coinRateCom->tlTurn->SetPaused(true);
    _rateAtTap = _uiPanel->coinRateCom->curRewardRate();
}

void SettlementFrameWindow::ReleaseRate() {
    _rateAtTap.reset();
    _uiPanel->coinRateCom->tlTurn->SetPaused(false);
}

void SettlementFrameWindow::ShowVideo() {
    // The time limit must go before the video starts, or it could release the held rate while the
    // video is playing.
    StopWaiting();
    _uiPanel->btnPlay->ctrlState->SetPage(VIDEO_READY);
    AdLabor::ShowVideo(PLACEMENT, {this, &SettlementFrameWindow::OnMoneyVideoClose}, {this, &SettlementFrameWindow::OnMoneyVideoEarned});
}

void SettlementFrameWindow::WaitForVideo() {
    _uiPanel->btnPlay->ctrlState->SetPage(OPENING);
    AdLabor::LoadVideoAD(PLACEMENT, false);
    ui::Timers::Every(ASKED_POLL_SECONDS, {this, &SettlementFrameWindow::CheckMoneyAD});
    ui::Timers::After(ASKED_WAIT_SECONDS, {this, &SettlementFrameWindow::OnWaitedInVain});
}

void SettlementFrameWindow::OnWaitedInVain() {
    // Has to come before `InitRewardBtn`, which may start the slow poll with the same callback;
    // the other way round, that new poll would be removed.
    StopWaiting();
    ReleaseRate();
    InitRewardBtn();
}

void SettlementFrameWindow::StopWaiting() {
    ui::Timers::Remove({this, &SettlementFrameWindow::CheckMoneyAD});
    ui::Timers::Remove({this, &SettlementFrameWindow::OnWaitedInVain});
}

bool SettlementFrameWindow::TakeReward() {
    StopWaiting();
    _uiPanel->btnPlay->SetTouchable(false);
    _uiPanel->btnGetMoney->SetTouchable(false);
    // The first call finds `_isPaid` false, sets it and returns true; later calls return false, so
    // a second tap or a late callback pays nothing.
    return !std::exchange(_isPaid, true);
}

void SettlementFrameWindow::OnBtnClick() {
    if (!TakeReward()) return;
    // The prize is paid before the advert is shown, so it does not depend on how that ends.
    GameManager::inst()->PayRacePrize(_money);
    if (AdLabor::IsIdleItstAvaiable()) AdLabor::ShowIdleItst();
    ExitRace();
}

void SettlementFrameWindow::OnClickVideoMoney() {
    if (_rateAtTap) return; // The last tap has not been answered yet.
    HoldRate();
    if (_uiPanel->btnPlay->ctrlState->page() == COUPON) {
        // The page was chosen earlier, so the coupon is checked again as it is spent. If that
        // fails, the button is set up for whatever is available now.
        if (GameManager::inst()->TryUseCoupon(1)) return AddMoney();
        ReleaseRate();
        InitRewardBtn();
    } else if (ADTrader::inst().IsAvaiable(PLACEMENT)) {
        ShowVideo();
    } else {
        WaitForVideo();
    }
}

void SettlementFrameWindow::OnMoneyVideoEarned() {
    // Owed from now on, in case the game ends under the video.
    if (!_isPaid) GameManager::inst()->OweRacePrize(multipliedMoney());
}

void SettlementFrameWindow::OnMoneyVideoClose(bool isRwd) {
    // The rate stays held on this path, because the payout still needs it. Without a reward it is
    // released, and the button can be tapped again.
    if (isRwd) return AddMoney();
    ReleaseRate();
    InitRewardBtn();
}

void SettlementFrameWindow::AddMoney() {
    if (!TakeReward()) return;
    _uiPanel->coinRateCom->tlTurn->SetPaused(true);
    _uiPanel->frankWrapper->PlayFlyIn(UI::Game::UIFrankWrapper::COIN_FX, &_uiPanel->comMoney->displayObject(),
                                      {this, &SettlementFrameWindow::FxEnd});
    // Paid as the coins set off; `FxEnd` announces the change and leaves the race when the effect
    // reports back.
    GameManager::inst()->PayRacePrize(multipliedMoney(), false);
}

void SettlementFrameWindow::FxEnd() {
    MsgType::MONEY_CHANGE();
    ExitRace();
}

void SettlementFrameWindow::ExitRace() {
    FitnessPlayer::inst()->EixtRace();
    RaceManager::inst()->ExitRace();
    PumvaleFrameWindow::Inst()->DisplayWindow(true);
    CameraManager::inst()->Change(CineCameraId::Idle);
    // Closing comes last, after the race has been left and the main window is back on show.
    Close();
}

} // namespace pumvale
