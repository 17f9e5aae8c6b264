#pragma once

#include "foundation/ui/Toolkit.h"

#include <string_view>

namespace pumvale {

/// Puts the working boost buttons in place of the plain bindings of the package "Game".
class QuonUIPanelBinder {
public:
    /// Once, and after `GameBinder`.
    static void BindAll();
    static engine::Ref<ui::Panel> CreateObject(std::string_view packageName, std::string_view componentName);

private:
    static inline bool hasBinded = false;
};

} // namespace pumvale
