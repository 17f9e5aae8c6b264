#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/gears/UIPrefabEffectWrapper.h"

namespace pumvale::UI::Gears {

/// A place for the effect that celebrates a result.
class UIQuonSettleEffect final : public ui::Binding<UIQuonSettleEffect, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://3rjrb3qailw1t2wjr";

    ui::Child<UIPrefabEffectWrapper> wrpPfbEft{this, "wrpPfbEft"};
};

} // namespace pumvale::UI::Gears
