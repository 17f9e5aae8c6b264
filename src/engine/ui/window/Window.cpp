/*
 * Takes a window from `Show` through the loading of its sources to its building and its animation.
 * `LoadAndShow` starts one missing source at a time, and `OnSourceLoaded` leads back into it until
 * none is missing. A window hidden meanwhile stops there, and the next `Show` picks up with the
 * sources still missing.
 */
#include "engine/ui/window/Window.h"

#include "engine/ui/Stage.h"
#include "engine/ui/window/Root.h"

namespace engine::ui {

Window::Window() {
    onTouchBegin += {this, &Window::OnTouched};
}

void Window::Dispose() {
    if (_awaitedSource) std::exchange(_awaitedSource, nullptr)->Cancel();
    Panel::Dispose();
}

void Window::Show() {
    const bool wasShowing = isShowing();
    Stage::root().AddChild(*this);
    // A repeated call only raises the window. While a source is awaited, its callback carries on,
    // so loading is not started twice.
    if (!wasShowing && !_awaitedSource) LoadAndShow();
}

void Window::Hide() {
    if (!isShowing()) return;
    // Before `OnInit` has run there is nothing built to animate, so the window just goes.
    if (_isBuilt)
        DoHideAnimation();
    else
        HideImmediately();
}

void Window::HideImmediately() {
    if (!isShowing()) return;
    RemoveFromParent();
    OnHide();
}

bool Window::isTop() const {
    return Stage::root().topWindow() == this;
}

void Window::SetContentPane(Panel& pane) {
    if (_contentPane.get() == &pane) return;
    if (_contentPane) _contentPane->Dispose();
    _contentPane = pane;
    // A pane sized in shares has nothing to take them from but the screen.
    SetLengths(pane.length(0), pane.length(1));
    AddChild(pane);
    pane.FillParent();
}

Panel* Window::frame() const {
    return _contentPane ? dynamic_cast<Panel*>(_contentPane->GetChild("frame")) : nullptr;
}

void Window::LoadAndShow() {
    const auto missing = std::ranges::find(_sources, false, &PackageSource::loaded);
    if (missing != _sources.end()) {
        // Set before `Load`, which may call back at once; set afterwards, it would overwrite the
        // null from `OnSourceLoaded` and block later loading.
        _awaitedSource = missing->get();
        _awaitedSource->Load({this, &Window::OnSourceLoaded});
        return;
    }
    if (!std::exchange(_isBuilt, true)) OnInit();
    // `OnInit` may itself have hidden the window, so this is asked again.
    if (isShowing()) DoShowAnimation();
}

void Window::OnSourceLoaded() {
    _awaitedSource = nullptr;
    if (isShowing()) LoadAndShow();
}

void Window::OnTouched() {
    if (bringToFrontOnClick && isShowing()) parent()->AddChild(*this);
}

} // namespace engine::ui
