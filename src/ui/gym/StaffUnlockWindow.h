#pragma once

#include "ui/gym/GymWindow.h"

namespace pumvale {

struct RidesInst;

namespace UI::Game {
class UIUnlockStaffFrame;
}

/// Hires a member of staff, for money or for videos.
class StaffUnlockWindow final : public GymWindow {
public:
    /// The first cleaner, who takes a single video.
    static constexpr int ONE_AD_SLOT = 10001;
    static constexpr int VIDEO_UNLOCK_CNT = 2;

    StaffUnlockWindow(int cost, RidesInst* inst);

    int needAD() const;

private:
    void OnInit() override;
    void InitView();
    void InitControl();
    void RefreshView();
    void OnMoneyUnlockStaff();
    void OnVideoUnlockStaffMultAd();
    void Hire();

    int _cost;
    /// Its `payed` counts the videos watched.
    engine::Ref<RidesInst> _inst;
    engine::Ref<UI::Game::UIUnlockStaffFrame> _uiPanel;
};

} // namespace pumvale
