#pragma once

#include "engine/ui/window/Window.h"
#include "foundation/ui/WindowInfo.h"

namespace pumvale {

/// Loads a window's package when the window is first shown. It answers on a later frame than it was asked in, even when the package
/// was there already, so that a window stays opening for the rest of the frame in which it was asked for.
class WindowResource final : public engine::ui::PackageSource, public engine::Object {
public:
    BinderClass binderType = nullptr;

    void Load(engine::Action callback) override;
    void Cancel() override;

private:
    void OnPackageLoaded();
    void Answer();

    engine::Action _onLoaded;
    int _askedInFrame = 0;
};

} // namespace pumvale
