#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/ui/Toolkit.h"
#include "foundation/ui/WindowInfo.h"

namespace pumvale {

enum class FitScreen { None, Center, FullScreen };
enum class FadeInType { None, ScaleIn, UpIn, DownIn, LeftIn, RightIn };
enum class FadeOutType { None, ScaleOut, UpOut, DownOut, LeftOut, RightOut, AlphaOut };

/// The base of every window of the game: it builds the content pane, fits it to the screen, darkens what is behind, fades and closes.
/// A subclass sets the fields in its constructor, calls the base first in `OnInit`, and last in `Dispose`.
class WindowExtend : public ui::Window {
public:
    /// Shared by all windows: the last writer wins.
    static inline float fadeInDuration = 0.5f;
    static inline float fadeOutDuration = 0.3f;
    static inline engine::ClipPtr openAudio, closeAudio;
    /// Called whenever any window starts to show, and whenever one has been hidden.
    static inline engine::Action calleeWindowOpen, calleeWindowClose;

    WindowExtend();
    void Dispose() override;

    /// Gives it a dark layer of its own.
    bool useModal = false;
    float modalAlpha = 0.4f;
    bool closeWhenClickModal = false;
    bool closeWhenEscape = false;
    /// Set by every request to close: the window is kept for another showing.
    bool onlyHideWhenClose = false;
    FitScreen fitType = FitScreen::Center;
    FadeInType fadeInType = FadeInType::None;
    engine::Ease fadeInEase = engine::Ease::OutBack;
    FadeOutType fadeOutType = FadeOutType::None;
    engine::Ease fadeOutEase = engine::Ease::InBack;
    /// The modal layer fades with the window, whatever this says.
    bool fadeModalLayer = true;
    bool ignoreEngineTimeScale = false;
    bool playAudio = false;

    const std::string uuid;
    /// `WindowManager` sets it as soon as the constructor has run.
    const WindowInfo* windowInfo = nullptr;
    /// Raised as the show animation starts, and when the window has been hidden.
    engine::Event<> onOpened, onClosed;
    engine::Ref<ui::Graph> modalLayer;

    void SetWindowInfo(const WindowInfo& info);
    WindowKey windowId() const { return info().windowId; }
    bool isTopWindow() const { return isTop(); }

    /// Closes it for good.
    virtual void Close();
    /// Shows a kept window again.
    virtual void ReShow(const WindowArgs& values);

protected:
    /// The content pane as its bound class.
    template <class Skin>
    Skin* skin() const {
        return dynamic_cast<Skin*>(contentPane());
    }

    void Close(bool onlyHide);
    /// Scales in and out, and sets the shared durations to suit.
    void UseStandScaleFadeAnm();
    void StandScaleFadeIn();
    /// Calls `OnStandFadeOut` when it is over.
    void StandScaleFadeOut();

    void OnInit() override;
    void OnUpdate() override;
    void OnShown() override;
    void OnHide() override;
    void DoShowAnimation() override;
    void DoHideAnimation() override;

    virtual void OnModalLayerClick();
    /// The frame's "btnClose" calls it.
    virtual void OnCloseBtnClick() { Close(); }
    virtual void OnStandFadeOut() {}

private:
    const WindowInfo& info() const;
    void Fit();
    void MakeModalLayer();
    void PlayAudio(const engine::ClipPtr& clip) const;

    void Animate(engine::Tween& tween, engine::Ease ease);
    void StopAnimating();
    void BeginFade(float alpha, engine::Ease ease, void (WindowExtend::*onComplete)());
    void OnFadeInComplete();
    void OnFadeOutComplete();

    std::vector<engine::Ref<engine::Tween>> _tweens;
};

} // namespace pumvale
