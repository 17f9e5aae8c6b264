#pragma once

#include "engine/ui/widgets/Widget.h"

namespace engine::ui {

/// Follows the finger, and sends its events up through the widgets that it came down on. Points are global.
class TouchRouter {
public:
    void Begin(Vec2 point);
    void Move(Vec2 point);
    void End(Vec2 point);

    Vec2 position() const { return _position; }

private:
    using Path = std::vector<Ref<Widget>>;

    void Bubble(const Path& path, Signal<TouchEvent&> Widget::*signal, Vec2 point);
    void Unpress();

    Path _path; ///< From the widget where the touch began up to the root.
    Ref<Widget> _button;
    Vec2 _position{0};
    bool _mayClick = false;
};

} // namespace engine::ui
