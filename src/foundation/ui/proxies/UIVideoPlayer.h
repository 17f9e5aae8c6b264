#pragma once

#include "engine/video/VideoPlayer.h"
#include "foundation/ui/Toolkit.h"

namespace pumvale {

/// Plays a looping video into a loader, through a render texture of its holder's size.
class UIVideoPlayerWrapper final : public engine::Object {
public:
    void InitWrapper(ui::Loader& img4Video, ui::Widget& holder);
    void PlayVideo(std::string url);
    void Stop();
    /// Does nothing until a video has been played.
    void Resize(int w, int h);

    /// Starts and stops following the holder's size.
    void InitControl();
    void releaseControl();

    /// Lets go of the texture.
    void ReleasePlayer();
    void Dispose();

private:
    void FitHolder();

    engine::Ref<engine::VideoPlayer> _player;
    engine::Ref<ui::Loader> _imgVideo;
    engine::Ref<ui::Widget> _holder;
};

/// A component that plays a video in its loader "imgVideo".
class UIVideoPlayer : public ui::Panel {
public:
    ui::Child<ui::Loader> imgVideo{this, "imgVideo"};

    void PlayVideo(std::string url) { _wrapperVideo.PlayVideo(std::move(url)); }
    void Stop() { _wrapperVideo.Stop(); }
    void Dispose() override;

protected:
    void ConstructFromXML() override;

private:
    UIVideoPlayerWrapper _wrapperVideo;
};

} // namespace pumvale
