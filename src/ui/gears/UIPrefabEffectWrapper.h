#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/effects/PrefabEffect.h"
#include "ui/effects/WinTopEffect.h"

namespace pumvale::UI::Gears {

/// This package's host for a 3D effect.
class UIPrefabEffectWrapper final : public ui::Binding<UIPrefabEffectWrapper, PrefabEffect> {
public:
    static constexpr std::string_view URL = "ui://3rjrb3qailw1t2wjq";
};

using WinTopPerfabEffectWrapper = WinTopEffect<UIPrefabEffectWrapper>;

} // namespace pumvale::UI::Gears
