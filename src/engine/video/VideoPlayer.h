#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

class HttpRequest;
class TheoraDecoder;

/// Plays an Ogg Theora video, without sound, into a render texture. The video keeps its proportions and fits inside.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// A web address, or a file's path: rooted, or from the assets folder.
    std::string url;
    bool loop = false;

    void SetTarget(std::shared_ptr<RenderTexture> target);
    /// Starts from the beginning. A video that cannot be had or read is logged as an error.
    void Play();
    /// The last picture stays.
    void Stop();
    bool isPlaying() const { return _decoder != nullptr; }
    /// What the target shows.
    const Image& picture() const { return _picture; }

private:
    void OnUpdate() override;
    void PollDownload();
    void Begin(std::string bytes);
    bool Rewind();
    void Show();

    std::unique_ptr<HttpRequest> _download;
    std::string _bytes;
    std::unique_ptr<TheoraDecoder> _decoder;
    /// For how long the present frame has been due.
    float _frameAge = 0;
    std::shared_ptr<RenderTexture> _target;
    Image _picture;
};

} // namespace engine
