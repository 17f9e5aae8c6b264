#pragma once

#include "ui/gym/VideoOfferWindow.h"

namespace pumvale {

/// Offers the suitcase of money.
class SuitcaseWindow final : public VideoOfferWindow {
public:
    SuitcaseWindow();
    /// The suitcase goes away for a while, whether it was taken or not.
    void Close() override;

private:
    enum Step { SHOWN = 1, TAKEN, DECLINED };

    void OnInit() override;
    /// The video was watched.
    void OnVideoUnlockStaff();
    /// Once: as soon as the video has earned the money, so that a game ended under the video keeps it, or else with the reward.
    void Pay();
    void CloseBtnClick() override;
    void Report(Step step) const;

    int _cntMoney = 0;
    bool _isPaid = false;
};

} // namespace pumvale
