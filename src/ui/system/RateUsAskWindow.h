#pragma once

#include "foundation/ui/WindowExtend.h"

namespace pumvale {

/// Asks whether the player likes the game, and sends those who do to the store.
class RateUsAskWindow final : public WindowExtend {
public:
    RateUsAskWindow();

protected:
    void OnInit() override;

private:
    void OnLikeClick();
};

} // namespace pumvale
