#pragma once

#include "ui/PopupWindow.h"

namespace pumvale {

/// Asks whether to race a rival who is stronger.
class PopupChallengeWarningFrameWindow final : public PopupWindow {
protected:
    void OnInit() override;

private:
    void OnConfirmClick();
};

} // namespace pumvale
