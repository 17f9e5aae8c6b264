#pragma once

#include "engine/audio/Voice.h"

#include <span>

namespace engine {

/// An open OpenAL device. Its voices keep it open.
class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
public:
    /// Both give null when the device cannot be opened.
    static std::shared_ptr<AudioDevice> OpenDefault();
    static std::shared_ptr<AudioDevice> OpenLoopback(int sampleRate);
    /// The one on which new voices play, if any.
    static inline std::shared_ptr<AudioDevice> current;

    /// Null when the device has no voice to spare.
    std::unique_ptr<Voice> MakeVoice(ClipPtr clip);
    /// Mixes the next stereo samples of a loopback device; any other leaves them as they are.
    void Render(std::span<float> samples);

private:
    struct Context;

    static std::shared_ptr<AudioDevice> Adopt(std::shared_ptr<Context> context, const int* attributes);

    std::shared_ptr<Context> _context;
};

} // namespace engine
