#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/effects/PrefabEffect.h"
#include "ui/effects/WinTopEffect.h"

namespace pumvale::UI::Game {

/// This package's host for a 3D effect.
class UIPrefabEffectWrapper final : public ui::Binding<UIPrefabEffectWrapper, PrefabEffect> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlhyjy2u";
};

using WinTopPerfabEffectWrapper = WinTopEffect<UIPrefabEffectWrapper>;

} // namespace pumvale::UI::Game
