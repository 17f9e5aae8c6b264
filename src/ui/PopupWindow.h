#pragma once

#include "foundation/ui/WindowExtend.h"

namespace pumvale {

/// A modal window that pops up in the middle of the screen. It counts as an open top window for its whole life.
class PopupWindow : public WindowExtend {
public:
    static constexpr float FADE_SECONDS = 0.33f;

    PopupWindow();
    void Dispose() override;

private:
    void InitFadeInfo();
};

} // namespace pumvale
