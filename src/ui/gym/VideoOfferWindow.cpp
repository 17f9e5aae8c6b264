/*
 * Wires up a one-video offer and asks the ad service once a second whether its video is available,
 * until it is or the window is disposed of.
 */
#include "ui/gym/VideoOfferWindow.h"

#include "foundation/base/TimeManager.h"
#include "services/ads/ADTrader.h"
#include "services/ads/widgets/VideoButtons.h"

namespace pumvale {

namespace {

constexpr float POLL_SECONDS = 1;

} // namespace

void VideoOfferWindow::InitControl(std::string_view placement, UI::Game::VideoButton& btnVideo, engine::Delegate<void(bool)> onReward,
                                   ui::Widget& btnClose) {
    // Only a view is stored, so the caller's text must outlive the window.
    _placement = placement;
    _btnVideo = btnVideo;
    btnVideo.OnVideoRwd += std::move(onReward);
    btnClose.onClick += {this, &VideoOfferWindow::CloseBtnClick};
    TimeManager::Add(POLL_SECONDS, {this, &VideoOfferWindow::UpdateState}, true, this);
}

void VideoOfferWindow::UpdateState() {
    if (!ADTrader::inst().IsAvaiable(_placement)) return;
    _btnVideo->OnVideoStateUpdate(true);
    TimeManager::Remove(this);
}

void VideoOfferWindow::Dispose() {
    // An offer closed before a video came still has its poll running.
    TimeManager::Remove(this);
    GymWindow::Dispose();
}

} // namespace pumvale
