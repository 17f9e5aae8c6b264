#pragma once

#include "engine/ui/widgets/Panel.h"

namespace engine::ui {

class Window;

/// The panel that covers the screen and holds the windows; see `Stage::root`. It keeps a dark layer just below the top modal window.
class Root final : public Panel {
public:
    void Dispose() override;

    /// From the bottom to the top.
    std::vector<Window*> windows() const;
    /// Null when no window is showing.
    Window* topWindow() const;

protected:
    void OnChildrenChanged() override;

private:
    Ref<Widget> _modalLayer;
    bool _isPlacingModalLayer = false;
};

} // namespace engine::ui
