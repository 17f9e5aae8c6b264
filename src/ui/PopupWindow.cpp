/*
 * Sets up the modal look and pairs OpenTopWindow in the constructor with CloseTopWindow in
 * Dispose, so each window needs exactly one Dispose.
 */
#include "ui/PopupWindow.h"

#include "core/state/GameManager.h"

namespace pumvale {

PopupWindow::PopupWindow() {
    useModal = true;
    modalAlpha = 0.5f;
    InitFadeInfo();
    GameManager::OpenTopWindow();
}

void PopupWindow::InitFadeInfo() {
    fadeInType = FadeInType::ScaleIn;
    fadeOutType = FadeOutType::ScaleOut;
    fadeOutDuration = FADE_SECONDS;
}

void PopupWindow::Dispose() {
    GameManager::CloseTopWindow();
    WindowExtend::Dispose();
}

} // namespace pumvale
