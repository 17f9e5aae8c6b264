/*
 * Shows one message over the whole screen without taking touches, and closes itself: OnInit plays
 * the fade-in and starts a timer, OnFadeOut starts a second one, and that closes the window.
 */
#include "ui/system/FlashTipWindow.h"

#include "foundation/ui/OcclusionFullWinExtend.h"
#include "ui/gears/UIFlashTipFrame.h"

namespace pumvale {

FlashTipWindow::FlashTipWindow(std::string content) : _content(std::move(content)) {
    fitType = FitScreen::FullScreen;
}

void FlashTipWindow::OnInit() {
    WindowExtend::OnInit();
    _uiPanel = skin<UI::Gears::UIFlashTipFrame>();
    _uiPanel->SetTouchable(false);
    _uiPanel->txtTips->SetText(_content);
    _uiPanel->txtTips->SetY(_uiPanel->txtTips->y() - OcclusionFullWinExtend::FixBottomHeight);
    _uiPanel->imgBG->SetY(_uiPanel->imgBG->y() - OcclusionFullWinExtend::FixBottomHeight);
    _uiPanel->tlFadeIn->Play();
    // Counted from the start of the fade-in, so the window closes about 1.3 + 1.2 = 2.5 s after it
    // opened.
    ui::Timers::After(KEEP_IN, {this, &FlashTipWindow::OnFadeOut});
}

void FlashTipWindow::OnFadeOut() {
    _uiPanel->tlFadeOut->Play();
    ui::Timers::After(FADE_OUT_DURATION, {this, &FlashTipWindow::FadeOutComplete});
}

} // namespace pumvale
