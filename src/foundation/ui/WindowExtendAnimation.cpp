#include "engine/base/Log.h"
#include "foundation/ui/UIFadeProxy.h"
#include "foundation/ui/WindowExtend.h"

// How a window's pane comes in and goes out.
namespace pumvale {

using engine::Ease;
using engine::Log;
using engine::Vec2;

namespace {

constexpr float STAND_FADE_IN_SECONDS = 0.46f;
constexpr float STAND_FADE_OUT_SECONDS = 0.36f;
constexpr float STAND_FADE_OUT_WAIT = 0.4f;
constexpr Vec2 CENTER{0.5f};

/// Where a sliding pane is when it is just out of sight. Both kinds of fade list up, down, left and right from 2 on.
template <class FadeType>
std::optional<Vec2> OffScreenPosition(FadeType type) {
    constexpr Vec2 SIDES[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const int side = static_cast<int>(type) - static_cast<int>(FadeInType::UpIn);
    if (side < 0 || side >= std::ssize(SIDES)) return std::nullopt;
    return SIDES[side] * ui::Stage::root().size();
}

} // namespace

void WindowExtend::DoShowAnimation() {
    onOpened();
    if (!isShowing()) return;
    calleeWindowOpen();
    PlayAudio(openAudio);
    if (fadeInType == FadeInType::None) return Window::DoShowAnimation();

    SetAlpha(0);
    BeginFade(1, Ease::OutQuart, &WindowExtend::OnFadeInComplete);
    ui::Panel& pane = *contentPane();
    if (fadeInType == FadeInType::ScaleIn) {
        pane.SetPivot(CENTER);
        pane.SetScale(Vec2(0));
        Animate(pane.TweenScale(Vec2(1), fadeInDuration), fadeInEase);
    } else if (const std::optional<Vec2> start = OffScreenPosition(fadeInType)) {
        pane.SetPosition(*start);
        Animate(pane.TweenMove(Vec2(0), fadeInDuration), fadeInEase);
    } else {
        Log::Warning("@WindowExtend->DoShowAnimation un handele FadeInType:{}", WindowKey(fadeInType).name());
    }
}

void WindowExtend::DoHideAnimation() {
    // A close ends the fade-in for good: the window is not to be shown, nor touched on its way out. Its pane stays untouchable
    // until the next fade ends.
    ui::Timers::Remove({this, &WindowExtend::OnFadeInComplete});
    if (fadeOutType == FadeOutType::None) return HideImmediately();

    BeginFade(0, Ease::InQuart, &WindowExtend::OnFadeOutComplete);
    ui::Panel& pane = *contentPane();
    if (fadeOutType == FadeOutType::ScaleOut) {
        pane.SetPivot(CENTER);
        Animate(pane.TweenScale(Vec2(0), fadeOutDuration), fadeOutEase);
    } else if (fadeOutType == FadeOutType::AlphaOut) {
        Animate(TweenFade(0, fadeOutDuration), fadeOutEase);
    } else if (const std::optional<Vec2> end = OffScreenPosition(fadeOutType)) {
        Animate(pane.TweenMove(*end, fadeOutDuration), fadeOutEase);
    } else {
        Log::Warning("@WindowExtend->DoHideAnimation un handele fadeOutType:{}", WindowKey(fadeOutType).name());
    }
}

/// Both ways take `fadeOutDuration`, so a window can be touched while its pane is still settling.
void WindowExtend::BeginFade(float alpha, Ease ease, void (WindowExtend::*onComplete)()) {
    StopAnimating();
    Animate(TweenFade(alpha, fadeOutDuration), ease);
    contentPane()->SetTouchable(false);
    ui::Timers::After(fadeOutDuration, {this, onComplete});
}

void WindowExtend::OnFadeInComplete() {
    contentPane()->SetTouchable(true);
    OnShown();
}

void WindowExtend::OnFadeOutComplete() {
    contentPane()->SetTouchable(true);
    HideImmediately();
}

void WindowExtend::Animate(engine::Tween& tween, Ease ease) {
    _tweens.emplace_back(tween.SetEase(ease).IgnoreTimeScale(ignoreEngineTimeScale));
}

void WindowExtend::StopAnimating() {
    for (engine::Tween* tween : std::exchange(_tweens, {})) engine::Kill(tween);
}

void WindowExtend::UseStandScaleFadeAnm() {
    fadeInType = FadeInType::ScaleIn;
    fadeInEase = Ease::OutBack;
    fadeOutType = FadeOutType::ScaleOut;
    fadeOutEase = Ease::InBack;
    fadeInDuration = STAND_FADE_IN_SECONDS;
    fadeOutDuration = STAND_FADE_OUT_SECONDS;
}

void WindowExtend::StandScaleFadeIn() {
    if (!contentPane()) return;
    Animate(contentPane()->TweenScale(UIFadeProxy::vecStand, UIFadeProxy::SCALE_SECONDS), Ease::OutBack);
    contentPane()->SetAlpha(0);
    Animate(contentPane()->TweenFade(1, UIFadeProxy::APPEAR_SECONDS), Ease::Linear);
}

void WindowExtend::StandScaleFadeOut() {
    if (contentPane()) Animate(contentPane()->TweenScale(Vec2(0), UIFadeProxy::SCALE_SECONDS), Ease::InBack);
    ui::Timers::After(STAND_FADE_OUT_WAIT, {this, &WindowExtend::OnStandFadeOut});
}

} // namespace pumvale
