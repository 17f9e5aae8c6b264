/*
 * Sets the full-screen fit and requests the occlusion update before the base initialises and again
 * after the base is disposed.
 */
#include "ui/FullScreenWindow.h"

#include "foundation/ui/UIStacker.h"

namespace pumvale {

FullScreenWindow::FullScreenWindow() {
    fitType = FitScreen::FullScreen;
}

void FullScreenWindow::OnInit() {
    UIStacker::OcclusionFullWinUpdate(false);
    WindowExtend::OnInit();
}

void FullScreenWindow::Dispose() {
    WindowExtend::Dispose();
    UIStacker::OcclusionFullWinUpdate(false);
}

} // namespace pumvale
