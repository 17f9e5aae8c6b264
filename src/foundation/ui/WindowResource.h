#pragma once

#include "engine/ui/window/Window.h"
#include "foundation/ui/UITool.h"
#include "foundation/ui/WindowInfo.h"

namespace pumvale {

/// Loads a window's package when the window is first shown.
class WindowResource final : public engine::ui::PackageSource, public engine::Object {
public:
    BinderClass binderType = nullptr;

    void Load(engine::Action callback) override {
        const auto finish = [this, callback] {
            loaded = true;
            callback();
        };
        UITool::LoadUIPackage(fileName, {this, finish}, true);
    }
};

} // namespace pumvale
