#include "services/ads/widgets/UIFinishCoinRateCom.h"

#include <fmt/format.h>

namespace pumvale::UI::Game {

void UIFinishCoinRateCom::InitVideoRateHook123(DelegateDef::calleeVoid callee) {
    Arm(PLUS_123, 1, 2, 3, std::move(callee));
}

void UIFinishCoinRateCom::InitVideoRateHook235(DelegateDef::calleeVoid callee, bool isAdd) {
    Arm(isAdd ? PLUS_235 : TIMES_235, 2, 3, 5, std::move(callee));
}

void UIFinishCoinRateCom::Arm(Page page, int low, int middle, int high, DelegateDef::calleeVoid callee) {
    ctrlType->SetPage(page);
    _callee = std::move(callee);
    _curRewardRate = high;

    // From the centre out to one side and back, and then the same on the other side.
    int mark = 0;
    for (const int rate : {middle, low, middle, high, middle, low, middle, high})
        tlTurn->SetHook(fmt::format("a{}", mark++), {this, [this, rate] { OnEnterReverse(rate); }});
}

void UIFinishCoinRateCom::OnEnterReverse(int rate) {
    _curRewardRate = rate;
    _callee();
}

} // namespace pumvale::UI::Game
