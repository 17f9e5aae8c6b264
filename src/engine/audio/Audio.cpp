/*
 * Opens and closes the output device, keeps a short history of started sounds and moves the
 * running sources forward. A source reports each voice it starts through `Record`, and the first
 * report hooks `Update` to the application's events. From then on each frame hands its unscaled
 * time to the sources, which pass it on to their voices.
 */
#include "engine/audio/Audio.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr std::size_t REMEMBERED_SOUNDS = 256;

std::deque<PlayedSound> history;
bool followsFrames = false;

} // namespace

bool Audio::OpenDevice() {
    AudioDevice::current = AudioDevice::OpenDefault();
    if (!AudioDevice::current) Log::Info("There is no sound device; going on in silence");
    return AudioDevice::current != nullptr;
}

bool Audio::OpenLoopback() {
    AudioDevice::current = AudioDevice::OpenLoopback(LOOPBACK_RATE);
    return AudioDevice::current != nullptr;
}

std::vector<float> Audio::Listen(float seconds) {
    // Two samples for each moment: half a second makes 2 * 22050 = 44100 floats. Without a device
    // they stay zero.
    std::vector<float> samples(2 * static_cast<std::size_t>(std::lround(seconds * LOOPBACK_RATE)));
    if (AudioDevice::current) AudioDevice::current->Render(samples);
    return samples;
}

void Audio::Close() {
    // The sources drop their voices first, because a device's voices hold a share in it and would
    // keep it open.
    AudioSource::ForEachRunning([](AudioSource& source) { source.Stop(); });
    AudioDevice::current = nullptr;
}

const std::deque<PlayedSound>& Audio::played() {
    return history;
}

void Audio::ForgetPlayed() {
    history.clear();
}

void Audio::Record(PlayedSound sound) {
    if (!std::exchange(followsFrames, true)) {
        Application::onEveryFrame += [] { Update(Time::unscaledDelta()); };
        // Zero seconds lets the voices take on the new state without moving their time.
        Application::onPause += [] { Update(0); };
    }
    if (history.size() == REMEMBERED_SOUNDS) history.pop_front();
    history.push_back(std::move(sound));
}

void Audio::Update(float seconds) {
    AudioSource::ForEachRunning([seconds](AudioSource& source) { source.Advance(seconds); });
}

} // namespace engine
