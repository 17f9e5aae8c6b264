#include "foundation/ui/WindowExtend.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "foundation/sound/SoundTool.h"
#include "foundation/ui/UIFadeProxy.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowResource.h"

#include <random>

namespace pumvale {

using engine::Ease;
using engine::Log;
using engine::Vec2;

namespace {

constexpr float STAND_FADE_IN_SECONDS = 0.46f;
constexpr float STAND_FADE_OUT_SECONDS = 0.36f;
constexpr float STAND_FADE_OUT_WAIT = 0.4f;
constexpr Vec2 CENTER{0.5f};

/// Drawn from a generator of its own, so that opening a window does not change the game's luck.
std::string NewUuid() {
    static std::mt19937_64 generator;
    const std::uint64_t high = generator();
    return fmt::format("{:016x}{:016x}", high, generator());
}

/// Where a sliding pane is when it is just out of sight. Both kinds of fade list up, down, left and right from 2 on.
template <class FadeType>
std::optional<Vec2> OffScreenPosition(FadeType type) {
    constexpr Vec2 SIDES[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const int side = static_cast<int>(type) - static_cast<int>(FadeInType::UpIn);
    if (side < 0 || side >= std::ssize(SIDES)) return std::nullopt;
    return SIDES[side] * ui::Stage::root().size();
}

template <class E>
std::string NameOf(E value) {
    return WindowKey(value).name();
}

} // namespace

WindowExtend::WindowExtend() : uuid(NewUuid()) {
    bringToFrontOnClick = false;
}

void WindowExtend::Dispose() {
    ui::Timers::Remove({this, &WindowExtend::OnFadeInComplete});
    ui::Timers::Remove({this, &WindowExtend::OnFadeOutComplete});
    onOpened.Clear();
    onClosed.Clear();
    Window::Dispose();
}

void WindowExtend::SetWindowInfo(const WindowInfo& info) {
    windowInfo = &info;
    auto source = std::make_unique<WindowResource>();
    source->fileName = info.packageName;
    source->binderType = info.binderType;
    AddSource(std::move(source));
}

const WindowInfo& WindowExtend::info() const {
    if (!windowInfo) throw std::logic_error(engine::TypeName(typeid(*this)) + " was not opened by WindowManager");
    return *windowInfo;
}

void WindowExtend::Close() {
    WindowManager::Close(uuid, false);
}

void WindowExtend::Close(bool onlyHide) {
    WindowManager::Close(uuid, onlyHide);
}

void WindowExtend::ReShow(const WindowArgs& /*values*/) {
    // Undo what the fade-out left behind, which need not be what the fade-in sets.
    StopAnimating();
    SetAlpha(1);
    contentPane()->SetScale(Vec2(1));
    contentPane()->SetPosition(Vec2(0));
    MakeModalLayer();
    Show();
}

void WindowExtend::OnInit() {
    Window::OnInit();
    SetContentPane(*info().skinType.CreateInstance());
    Fit();
    MakeModalLayer();
    if (ui::Widget* btnClose = frame() ? frame()->GetChild("btnClose") : nullptr)
        btnClose->onClick += {this, &WindowExtend::OnCloseBtnClick};
}

void WindowExtend::Fit() {
    if (fitType == FitScreen::FullScreen)
        FillParent();
    else if (fitType == FitScreen::Center)
        CenterInParent();
    else
        Log::Warning("@WindowExtend unhandle fitType {}", NameOf(fitType));
}

void WindowExtend::MakeModalLayer() {
    if (!useModal || modalLayer) return;
    modalLayer = ui::Create<ui::Graph>();
    modalLayer->name = "ModalLayer";
    modalLayer->SetColor({0, 0, 0, modalAlpha});
    AddChildAt(*modalLayer, 0);
    modalLayer->CenterInParent();
    modalLayer->MatchSizeOf(ui::Stage::root());
}

void WindowExtend::OnUpdate() {
    Window::OnUpdate();
    if (!closeWhenEscape || !engine::Input::escapePressed() || !isTop()) return;

    // A window that closes at once leaves the next on top, which must not take the same key press.
    static int frameOfLastEscape = -1;
    if (std::exchange(frameOfLastEscape, engine::Time::frame()) != engine::Time::frame()) Close(onlyHideWhenClose);
}

void WindowExtend::OnShown() {
    Window::OnShown();
    if (modalLayer) modalLayer->onClick += {this, &WindowExtend::OnModalLayerClick};
}

void WindowExtend::OnModalLayerClick() {
    if (closeWhenClickModal) Close(onlyHideWhenClose);
}

void WindowExtend::OnHide() {
    Window::OnHide();
    PlayAudio(closeAudio);
    if (onlyHideWhenClose && info().multiOpen) {
        Log::Error("@WindowExtend multi open window must be dispose when close!");
        onlyHideWhenClose = false;
    }
    if (modalLayer) modalLayer->Dispose();
    ui::Timers::Remove({this, &WindowExtend::OnStandFadeOut});

    onClosed();
    calleeWindowClose();
    if (!onlyHideWhenClose && alive()) Dispose();
}

void WindowExtend::PlayAudio(const engine::ClipPtr& clip) const {
    if (clip && playAudio) SoundTool::inst().PlaySoundEffect(clip);
}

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
        Log::Warning("@WindowExtend->DoShowAnimation un handele FadeInType:{}", NameOf(fadeInType));
    }
}

void WindowExtend::DoHideAnimation() {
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
        Log::Warning("@WindowExtend->DoHideAnimation un handele fadeOutType:{}", NameOf(fadeOutType));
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
