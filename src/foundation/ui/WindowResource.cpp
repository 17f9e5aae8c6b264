/*
 * Asks for a window's package, then checks every frame until the frame number differs from the
 * asking one, and only then reports it loaded.
 */
#include "foundation/ui/WindowResource.h"

#include "engine/base/Time.h"
#include "foundation/ui/Toolkit.h"
#include "foundation/ui/UITool.h"

namespace pumvale {

void WindowResource::Load(engine::Action callback) {
    _onLoaded = std::move(callback);
    _askedInFrame = engine::Time::frame();
    UITool::LoadUIPackage(fileName, {this, &WindowResource::OnPackageLoaded}, true);
}

void WindowResource::Cancel() {
    ui::Timers::Remove({this, &WindowResource::Answer});
    _onLoaded = nullptr;
}

void WindowResource::OnPackageLoaded() {
    ui::Timers::EveryFrame({this, &WindowResource::Answer});
}

void WindowResource::Answer() {
    if (engine::Time::frame() == _askedInFrame) return;
    ui::Timers::Remove({this, &WindowResource::Answer});
    loaded = true;
    // The member is emptied before the call, so a callback that calls Load again does not have its
    // new callback wiped.
    std::exchange(_onLoaded, nullptr)();
}

} // namespace pumvale
