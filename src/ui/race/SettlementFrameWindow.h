#pragma once

#include "core/race/RaceResult.h"
#include "ui/FullScreenWindow.h"

#include <optional>

namespace pumvale {

namespace UI::Game {
class UISettlementFrame;
}

/// The end of every race: shows the result as the line settled it, and pays the prize that it left owed, once.
class SettlementFrameWindow final : public FullScreenWindow {
public:
    explicit SettlementFrameWindow(const RaceResult& result)
        : _isWin(result.isWin), _money(result.prize), _beaten(result.beaten), _isNewTheme(result.isSeriesOver) {}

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
    void OnMoneyVideoEarned();
    void OnMoneyVideoClose(bool isRwd);
    void AddMoney();
    void FxEnd();
    void ExitRace();

    engine::Ref<UI::Game::UISettlementFrame> _uiPanel;
    bool _isWin;
    /// The plain reward.
    int _money;
    int _beaten;
    /// At the end of a series neither button is offered, and the money has gone with the theme.
    bool _isNewTheme;
    bool _isPaid = false;
    /// The wheel's rate when the reward button was tapped, until that tap has come to an end.
    std::optional<int> _rateAtTap;
};

} // namespace pumvale
