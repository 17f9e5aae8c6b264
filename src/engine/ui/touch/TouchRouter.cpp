/*
 * Turns raw finger points into widget events and clicks. Begin records the widgets under the
 * finger, innermost first, and that path receives the later moves and the end wherever the finger
 * goes. Handlers share one event on its way up, and can stop it or rule out the click.
 */
#include "engine/ui/touch/TouchRouter.h"

#include "engine/base/Log.h"
#include "engine/ui/Stage.h"
#include "engine/ui/widgets/Panel.h"

namespace engine::ui {

void TouchRouter::Begin(Vec2 point) {
    // A touch that is still open is ended first, at its last point and without a click.
    if (!_path.empty()) {
        _mayClick = false;
        End(_position);
    }
    _position = point;
    _mayClick = true;
    _button = nullptr;
    for (Widget* widget = Stage::HitTest(point); widget; widget = widget->parent()) {
        _path.emplace_back(widget);
        if (!_button && widget->squashes()) _button = widget;
    }
    if (_button) _button->SetPressed(true);
    Bubble(_path, &Widget::onTouchBegin, point);
}

void TouchRouter::Move(Vec2 point) {
    if (point != _position) Bubble(_path, &Widget::onTouchMove, point);
}

void TouchRouter::End(Vec2 point) {
    Move(point);
    Path path = std::exchange(_path, {});
    // Found before the end handlers run, since they may change what lies under the finger.
    const Ref<Widget> liftedOn = Stage::HitTest(point);
    Unpress();
    Bubble(path, &Widget::onTouchEnd, point);
    if (!_mayClick || !liftedOn) return;

    // The click is for what the finger both came down and lifted on, even if a part of it changed in between.
    std::erase_if(path, [&liftedOn](const Ref<Widget>& widget) { return !widget || !liftedOn->IsInside(*widget); });
    if (_button && liftedOn->IsInside(*_button)) Guarded("the click sound", Stage::playClick);
    Bubble(path, &Widget::onClick, point);
}

void TouchRouter::Bubble(const Path& path, Signal<TouchEvent&> Widget::*signal, Vec2 point) {
    TouchEvent event{point, point - _position, path.empty() ? nullptr : path.front()};
    // Updated only after the delta is taken, and before handlers can read it.
    _position = point;
    for (std::size_t i = 0; i < path.size() && !event.isHandled; ++i)
        if (Widget* widget = path[i]) Guarded("a touch handler", [&] { (widget->*signal)(event); });

    if (event.cancelsClick) {
        _mayClick = false;
        Unpress();
    }
}

void TouchRouter::Unpress() {
    if (_button) _button->SetPressed(false);
}

} // namespace engine::ui
