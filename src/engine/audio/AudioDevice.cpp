#include "engine/audio/AudioDevice.h"

#include "engine/audio/VorbisDecoder.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

/// A voice that decodes its clip a little ahead of the device, into a ring of buffers.
class StreamedVoice final : public Voice {
public:
    StreamedVoice(std::shared_ptr<AudioDevice> device, ClipPtr clip)
        : _device(std::move(device)), _clip(std::move(clip)), _decoder(_clip->encoded, _clip->name) {
        alGenSources(1, &_source);
        alGenBuffers(BUFFER_COUNT, _buffers.data());
        _free.assign(_buffers.begin(), _buffers.end());
        alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    }

    ~StreamedVoice() override {
        alDeleteSources(1, &_source);
        alDeleteBuffers(BUFFER_COUNT, _buffers.data());
    }

    bool usable() const { return alIsSource(_source); }

    bool Advance(float /*seconds*/, const VoiceMix& mix) override {
        alSourcef(_source, AL_GAIN, std::max(mix.gain, 0.0f));
        alSourcef(_source, AL_PITCH, std::max(mix.pitch, 0.0f));
        alSource3f(_source, AL_POSITION, mix.pan, 0, -std::sqrt(1 - mix.pan * mix.pan));

        // Asked before the buffers are counted: a source that stops in between must not play its last ones again.
        const bool wasPlaying = Get(AL_SOURCE_STATE) == AL_PLAYING;
        TakeBackPlayed();
        while (!_free.empty() && QueueNext(mix.loops)) {
        }
        if (Get(AL_BUFFERS_QUEUED) == 0) return false;

        if (wasPlaying && mix.paused) alSourcePause(_source);
        if (!wasPlaying && !mix.paused) alSourcePlay(_source);
        return true;
    }

    float time() const override {
        const double seconds = _queueStart + static_cast<double>(Get(AL_SAMPLE_OFFSET)) / _clip->sampleRate;
        return static_cast<float>(std::fmod(seconds, _clip->length));
    }

    void Seek(float seconds) override {
        alSourceRewind(_source);
        alSourcei(_source, AL_BUFFER, 0);
        _free.assign(_buffers.begin(), _buffers.end());
        _decoder.Seek(seconds);
        _queueStart = seconds;
    }

private:
    // About a second in all, which outlasts the longest frame; each is small enough to decode unnoticed.
    static constexpr int BUFFER_COUNT = 12;
    static constexpr int FRAMES_PER_BUFFER = 4096;

    int Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    void TakeBackPlayed() {
        for (int count = Get(AL_BUFFERS_PROCESSED); count > 0; --count) {
            ALuint buffer = 0;
            ALint bytes = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            alGetBufferi(buffer, AL_SIZE, &bytes);
            _queueStart += static_cast<double>(bytes) / sizeof(std::int16_t) / _clip->channels / _clip->sampleRate;
            _free.push_back(buffer);
        }
    }

    bool QueueNext(bool loops) {
        std::array<std::int16_t, FRAMES_PER_BUFFER * 2> storage;
        const auto samples = std::span(storage).first(static_cast<std::size_t>(FRAMES_PER_BUFFER) * _clip->channels);
        std::size_t count = _decoder.Read(samples);
        if (count == 0 && loops) {
            _decoder.Seek(0);
            count = _decoder.Read(samples);
        }
        if (count == 0) return false;

        const ALenum format = _clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        alBufferData(_free.back(), format, samples.data(), static_cast<ALsizei>(samples.first(count).size_bytes()), _clip->sampleRate);
        alSourceQueueBuffers(_source, 1, &_free.back());
        _free.pop_back();
        return true;
    }

    std::shared_ptr<AudioDevice> _device;
    ClipPtr _clip;
    VorbisDecoder _decoder;
    ALuint _source = 0;
    std::array<ALuint, BUFFER_COUNT> _buffers{};
    std::vector<ALuint> _free;
    /// Seconds played before the oldest buffer in the queue.
    double _queueStart = 0;
};

bool HasSoundCard() {
    int card = -1;
    return snd_card_next(&card) == 0 && card >= 0;
}

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/, ...) {}

/// Without a sound card the default device cannot open, and ALSA and OpenAL would each explain why at length before the game
/// says so in one line. So they are kept quiet then, and only then: what they say of a card is worth reading.
class QuietWithoutCard {
public:
    QuietWithoutCard() : _isQuiet(!HasSoundCard()) {
        if (!_isQuiet) return;
        // OpenAL reads its log level once, when it is first used; a level that the player has set stands.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        snd_lib_error_set_handler(IgnoreAlsaError);
    }

    ~QuietWithoutCard() {
        if (_isQuiet) snd_lib_error_set_handler(nullptr);
    }

    QuietWithoutCard(const QuietWithoutCard&) = delete;
    QuietWithoutCard& operator=(const QuietWithoutCard&) = delete;

private:
    const bool _isQuiet;
};

} // namespace

struct AudioDevice::Context {
    ALCdevice* device;
    bool isLoopback;
    ALCcontext* context = nullptr;

    ~Context() {
        if (context && alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::shared_ptr<AudioDevice> AudioDevice::OpenDefault() {
    const QuietWithoutCard quiet;
    return Adopt(std::make_shared<Context>(alcOpenDevice(nullptr), false), nullptr);
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Adopt(std::make_shared<Context>(alcLoopbackOpenDeviceSOFT(nullptr), true), format);
}

std::shared_ptr<AudioDevice> AudioDevice::Adopt(std::shared_ptr<Context> context, const int* attributes) {
    if (context->device) context->context = alcCreateContext(context->device, attributes);
    if (!context->context || !alcMakeContextCurrent(context->context)) return nullptr;
    alDistanceModel(AL_NONE); // The sources work out their own fading.

    auto device = std::make_shared<AudioDevice>();
    device->_context = std::move(context);
    return device;
}

std::unique_ptr<Voice> AudioDevice::MakeVoice(ClipPtr clip) {
    auto voice = std::make_unique<StreamedVoice>(shared_from_this(), std::move(clip));
    return voice->usable() ? std::move(voice) : nullptr;
}

void AudioDevice::Render(std::span<float> samples) {
    if (_context->isLoopback) alcRenderSamplesSOFT(_context->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

} // namespace engine
