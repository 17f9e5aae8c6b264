#pragma once

#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

/// How a voice is to sound at this moment.
struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    /// From -1, left, to 1.
    float pan = 0;
    bool loops = false;
    bool paused = false;
};

/// One playing of a clip, which ends with the object.
class Voice {
public:
    virtual ~Voice() = default;

    /// Takes on the mix, `seconds` after the last call. Returns false once the clip has ended.
    virtual bool Advance(float seconds, const VoiceMix& mix) = 0;
    /// Seconds into the clip.
    virtual float time() const = 0;
    virtual void Seek(float seconds) = 0;
};

/// A voice for when there is no device: it only keeps time.
class SilentVoice final : public Voice {
public:
    explicit SilentVoice(const AudioClip& clip) : _length(clip.length) {}

    bool Advance(float seconds, const VoiceMix& mix) override {
        if (!mix.paused) _time += seconds * mix.pitch;
        if (mix.loops) _time = std::fmod(_time, _length);
        return _time < _length;
    }
    float time() const override { return _time; }
    void Seek(float seconds) override { _time = seconds; }

private:
    float _length;
    float _time = 0;
};

} // namespace engine
