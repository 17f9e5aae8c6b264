#pragma once

#include "foundation/ui/WindowExtend.h"

namespace pumvale {

/// A window that fills the screen, and has the occlusion of the others worked out again when it comes and goes.
class FullScreenWindow : public WindowExtend {
public:
    FullScreenWindow();
    void Dispose() override;

protected:
    void OnInit() override;
};

} // namespace pumvale
