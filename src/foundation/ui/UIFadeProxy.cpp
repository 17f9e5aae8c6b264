/*
 * Pops a widget up or away by running a scale tween and an opacity tween side by side.
 */
#include "foundation/ui/UIFadeProxy.h"

#include "engine/tween/Tween.h"

namespace pumvale::UIFadeProxy {

void FadeIn(engine::ui::Widget& ui, engine::Action calleeIn) {
    ui.SetScale(engine::Vec2(0));
    ui.TweenScale(vecStand, SCALE_SECONDS).SetEase(engine::Ease::OutBack).OnComplete(std::move(calleeIn));
    ui.SetAlpha(0);
    ui.TweenFade(1, APPEAR_SECONDS);
}

void FadeOut(engine::ui::Widget& ui, engine::Action calleeOut) {
    ui.TweenScale(engine::Vec2(0), SCALE_SECONDS).SetEase(engine::Ease::InBack).OnComplete(std::move(calleeOut));
    ui.SetAlpha(1);
    // Waits 0.33 - 0.2 = 0.13 seconds, so that the fade ends together with the shrinking.
    ui.TweenFade(0, VANISH_SECONDS).SetDelay(SCALE_SECONDS - VANISH_SECONDS);
}

} // namespace pumvale::UIFadeProxy
