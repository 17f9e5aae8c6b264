/*
 * Fetches a video, decodes it in step with unscaled time and copies its frames into the target
 * texture. `Play` reads a file at once or starts a download that `OnUpdate` polls; both end in
 * `Begin`, which decodes the first frame. From then on `OnUpdate` works out how many frames are
 * due. The decoder reads straight from `_bytes`, so these must stay unchanged while it lives.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Time.h"
#include "engine/net/HttpRequest.h"
#include "engine/video/TheoraDecoder.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A video that falls further behind than this slows down instead.
constexpr float MAX_FRAMES_AT_ONCE = 8;

} // namespace

// Defined here because the header only declares the classes that the unique pointers own.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetTarget(std::shared_ptr<RenderTexture> target) {
    _target = std::move(target);
    _picture = _target ? Image(_target->width(), _target->height()) : Image();
    // A new target gets the present frame at once instead of waiting for the next.
    Show();
}

void VideoPlayer::Play() {
    Stop();
    if (url.starts_with("http://") || url.starts_with("https://"))
        _download = std::make_unique<HttpRequest>(url);
    else
        Dispensable("A video", [this] { Begin(ReadFile(Resources::root() / url)); });
}

void VideoPlayer::Stop() {
    _download = nullptr;
    // The decoder goes before the bytes it reads from.
    _decoder = nullptr;
    _bytes = {};
}

void VideoPlayer::OnUpdate() {
    if (_download) return PollDownload();
    if (!_decoder) return;

    const float period = _decoder->secondsPerFrame();
    // At 25 frames a second the age stops at 8 * 0.04 = 0.32 seconds, however long the update
    // took.
    _frameAge = std::min(_frameAge + Time::unscaledDelta(), MAX_FRAMES_AT_ONCE * period);
    // The frames that are due are counted, and what is left over of one stays in the age.
    const auto due = static_cast<int>(_frameAge / period);
    if (due == 0) return;
    _frameAge = std::fmod(_frameAge, period);
    for (int frame = 0; frame < due; ++frame) {
        // Later frames build on earlier ones, so each due frame is decoded, though only the last
        // is shown. `Rewind` decodes the first frame itself, which counts as the one due.
        if (_decoder->NextFrame() || (loop && Rewind())) continue;
        // Must come before `Stop`, which drops the decoder holding the last frame.
        Show();
        return Stop();
    }
    Show();
}

void VideoPlayer::PollDownload() {
    if (_download->Poll()) return;
    // Moved out first, so that the next update no longer polls, whether or not the video can be
    // played.
    const std::unique_ptr<HttpRequest> download = std::move(_download);
    if (download->isComplete() && download->error().empty())
        Dispensable("A video", [&] { Begin(download->body()); });
    else
        Log::Error("A video could not be downloaded. {}", download->error());
}

void VideoPlayer::Begin(std::string bytes) {
    _bytes = std::move(bytes);
    _frameAge = 0;
    if (!Rewind()) throw DataError(url + ": the video has no frames");
    Show();
}

bool VideoPlayer::Rewind() {
    // A fresh decoder over the same bytes starts from the first packet. If no frame comes out it
    // is dropped, so `isPlaying` also tells whether this worked.
    _decoder = std::make_unique<TheoraDecoder>(_bytes, url);
    if (!_decoder->NextFrame()) _decoder = nullptr;
    return isPlaying();
}

void VideoPlayer::Show() {
    if (!_decoder || !_target) return;
    _decoder->DrawInto(_picture);
    _target->SetPixels(_picture.pixels);
}

} // namespace engine
