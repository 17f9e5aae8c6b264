#pragma once

#include "foundation/ui/WindowExtend.h"

namespace pumvale {

/// Holds the banner's strip for as long as the game runs.
class FullBannerRootWindow final : public WindowExtend {
public:
    FullBannerRootWindow() { fitType = FitScreen::FullScreen; }
};

} // namespace pumvale
