#pragma once

#include "ui/FullScreenWindow.h"

#include <optional>

namespace pumvale {

namespace UI::Game {
class UISettlementFrame;
}

/// The end of every race: shows the result, pays the reward once, and ends the series after the theme's last rival.
class SettlementFrameWindow final : public FullScreenWindow {
public:
    SettlementFrameWindow(bool isWin, int money) : _isWin(isWin), _money(money) {}

protected:
    void OnInit() override;

private:
    void InitView();
    void InitControl();
    void ShowSeries(int beaten, int rivals);
    void UpdateProcess(float value);
    void OnUpdateProcessEnd();

    int multipliedMoney() const;
    void ShowRewardBtnCoin();
    void InitRewardBtn();
    void CheckMoneyAD();
    /// Stops the wheel: what it shows now is what a reward pays.
    void HoldRate();
    /// Lets the wheel swing again, when no reward came.
    void ReleaseRate();
    void ShowVideo();
    void WaitForVideo();
    void OnWaitedInVain();
    void StopWaiting();
    /// Takes the one reward that there is, if it has not been taken yet.
    bool TakeReward();
    void OnBtnClick();
    void OnClickVideoMoney();
    void OnMoneyVideoClose(bool isRwd);
    void AddMoney();
    void FxEnd();
    void ExitRace();
    /// A settlement left open at the quit pays what its plain button pays.
    void OnAppQuit();

    engine::Ref<UI::Game::UISettlementFrame> _uiPanel;
    bool _isWin;
    /// The plain reward.
    int _money;
    bool _isNewTheme = false;
    bool _isPaid = false;
    /// The wheel's rate when the reward button was tapped, until that tap has come to an end.
    std::optional<int> _rateAtTap;
};

} // namespace pumvale
