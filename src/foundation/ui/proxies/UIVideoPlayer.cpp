/*
 * Connects a video player to a loader through a render texture that both are given. The holder and
 * loader must be set by InitWrapper before anything plays; after InitControl, size changes of the
 * holder replace the texture.
 */
#include "foundation/ui/proxies/UIVideoPlayer.h"

namespace pumvale {

void UIVideoPlayerWrapper::InitWrapper(ui::Loader& img4Video, ui::Widget& holder) {
    _imgVideo = img4Video;
    _holder = holder;
}

void UIVideoPlayerWrapper::PlayVideo(std::string url) {
    if (!_player) _player = _holder->displayObject().AddComponent<engine::VideoPlayer>();
    // Size changes before the first play were ignored for want of a player, so the texture is made
    // here, once the player exists.
    if (!_imgVideo->texture()) FitHolder();
    _player->url = std::move(url);
    _player->loop = true;
    _player->Play();
}

void UIVideoPlayerWrapper::Stop() {
    if (_player) _player->Stop();
}

void UIVideoPlayerWrapper::Resize(int w, int h) {
    if (!_player) return;
    // A side of at least 1 keeps a collapsed holder from asking for an empty texture: 0 by 200
    // gives 1 by 200.
    const auto texture = std::make_shared<engine::RenderTexture>(std::max(w, 1), std::max(h, 1));
    _player->SetTarget(texture);
    _imgVideo->SetTexture(texture);
}

void UIVideoPlayerWrapper::FitHolder() {
    Resize(static_cast<int>(_holder->width()), static_cast<int>(_holder->height()));
}

void UIVideoPlayerWrapper::InitControl() {
    _holder->onSizeChanged += {this, &UIVideoPlayerWrapper::FitHolder};
}

void UIVideoPlayerWrapper::releaseControl() {
    if (_holder) _holder->onSizeChanged -= {this, &UIVideoPlayerWrapper::FitHolder};
}

void UIVideoPlayerWrapper::ReleasePlayer() {
    if (_player) _player->SetTarget(nullptr);
    if (_imgVideo) _imgVideo->SetTexture(nullptr);
}

void UIVideoPlayerWrapper::Dispose() {
    Stop();
    // Detached before the texture is released, so a later size change cannot make a new one.
    releaseControl();
    ReleasePlayer();
}

void UIVideoPlayer::ConstructFromXML() {
    _wrapperVideo.InitWrapper(*imgVideo, *this);
    _wrapperVideo.InitControl();
}

void UIVideoPlayer::Dispose() {
    _wrapperVideo.Dispose();
    Panel::Dispose();
}

} // namespace pumvale
