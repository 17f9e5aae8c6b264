#pragma once

#include "engine/ui/widgets/Widget.h"

/// The stock way for a widget to pop up and to vanish. The callback comes when its scale has settled.
namespace pumvale::UIFadeProxy {

inline constexpr engine::Vec2 vecStand{1};
inline constexpr float SCALE_SECONDS = 0.33f;
inline constexpr float APPEAR_SECONDS = 0.17f;
inline constexpr float VANISH_SECONDS = 0.2f;

void FadeIn(engine::ui::Widget& ui, engine::Action calleeIn = {});
void FadeOut(engine::ui::Widget& ui, engine::Action calleeOut);

} // namespace pumvale::UIFadeProxy
