/*
 * Carries a game window through its life. SetWindowInfo has to come first, as OnInit takes the
 * skin from it to build the pane and then adds the modal layer. Closing goes by uuid through
 * WindowManager, and OnHide does the cleaning up: it tells the listeners, then either disposes of
 * the window or keeps it for ReShow.
 */
#include "foundation/ui/WindowExtend.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "foundation/sound/SoundTool.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowResource.h"

#include <random>

namespace pumvale {

using engine::Log;
using engine::Vec2;

namespace {

/// Drawn from a generator of its own, so that opening a window does not change the game's luck.
std::string NewUuid() {
    static std::mt19937_64 generator;
    // Drawn in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed.
    const std::uint64_t high = generator();
    return fmt::format("{:016x}{:016x}", high, generator());
}

} // namespace

WindowExtend::WindowExtend() : uuid(NewUuid()) {
    // A click must not reorder the root's children, whose order UIStacker reads as the stacking
    // order.
    bringToFrontOnClick = false;
}

void WindowExtend::Dispose() {
    // A fade timer that is still pending would otherwise call into a disposed window.
    ui::Timers::Remove({this, &WindowExtend::OnFadeInComplete});
    ui::Timers::Remove({this, &WindowExtend::OnFadeOutComplete});
    onOpened.Clear();
    onClosed.Clear();
    Window::Dispose();
}

void WindowExtend::SetWindowInfo(const WindowInfo& info) {
    // Keeps a pointer, not a copy, so the info has to outlive the window.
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
    // OnHide disposed of the last layer, so a window with useModal gets a new one for this
    // showing.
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
        Log::Warning("@WindowExtend unhandle fitType {}", WindowKey(fitType).name());
}

void WindowExtend::MakeModalLayer() {
    if (!useModal || modalLayer) return;
    modalLayer = ui::Create<ui::Graph>();
    modalLayer->name = "ModalLayer";
    modalLayer->SetColor({0, 0, 0, modalAlpha});
    // Index 0 puts the layer behind the content pane.
    AddChildAt(*modalLayer, 0);
    modalLayer->CenterInParent();
    modalLayer->MatchSizeOf(ui::Stage::root());
}

void WindowExtend::OnUpdate() {
    Window::OnUpdate();
    if (!closeWhenEscape || !engine::Input::escapePressed() || !isTop()) return;

    // A window that closes at once leaves the next on top, which must not take the same key press.
    static int frameOfLastEscape = -1;
    // The static is shared by all windows. If A lies over B and Escape comes in frame 100, A
    // stores 100 and closes; B, now on top, finds 100 already stored and stays.
    if (std::exchange(frameOfLastEscape, engine::Time::frame()) != engine::Time::frame()) Close(onlyHideWhenClose);
}

void WindowExtend::OnShown() {
    Window::OnShown();
    // Attached here, not in MakeModalLayer, so a click on the dark layer during a fade-in does not
    // close the window.
    if (modalLayer) modalLayer->onClick += {this, &WindowExtend::OnModalLayerClick};
}

void WindowExtend::OnModalLayerClick() {
    if (closeWhenClickModal) Close(onlyHideWhenClose);
}

void WindowExtend::OnHide() {
    Window::OnHide();
    PlayAudio(closeAudio);
    // Several windows may share one info when multiOpen is set, so such a window is not kept: the
    // flag is cleared before the test at the end, which then disposes of it.
    if (onlyHideWhenClose && info().multiOpen) {
        Log::Error("@WindowExtend multi open window must be dispose when close!");
        onlyHideWhenClose = false;
    }
    if (modalLayer) modalLayer->Dispose();
    ui::Timers::Remove({this, &WindowExtend::OnStandFadeOut});

    onClosed();
    calleeWindowClose();
    // Comes last, since Dispose clears onClosed. A listener may have disposed of the window
    // already, hence the check of alive().
    if (!onlyHideWhenClose && alive()) Dispose();
}

void WindowExtend::PlayAudio(const engine::ClipPtr& clip) const {
    if (clip && playAudio) SoundTool::inst().PlaySoundEffect(clip);
}
} // namespace pumvale
