#pragma once

#include "ui/game/UIPopupDopingFrame.h"
#include "ui/offers/OfferWindow.h"

namespace pumvale {

/// Offers race boosts, during the workout or in a race that it has paused.
class PopupDopingFrameWindow final : public OfferWindow<UI::Game::UIPopupDopingFrame> {
public:
    static constexpr int FROM_HUD = 0, FROM_RACE = 1;

    explicit PopupDopingFrameWindow(int from) : _from(from) {}

private:
    void InitView() override;
    void Grant() override { AddDoping(); }
    void Resume() override;

    void ShowRewardBtn();
    void AddDoping();

    int _from;
};

} // namespace pumvale
