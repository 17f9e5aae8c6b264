/*
 * Turns the fields of a source into voices and keeps their mix up to date. `Play` and
 * `PlayOneShot` both go through `Start`, which takes a voice from the device or makes a silent
 * one. `Advance` then gives each voice a freshly computed mix and drops those that have ended. The
 * main voice follows the `loop` field, while one-shots never loop and keep their own volume scale.
 */
#include "engine/audio/AudioSource.h"

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"

namespace engine {

// Defined here because `Voice` is only declared in the header, and destroying the voices needs the
// whole type.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& field) {
    field("clip", clip);
    field("playOnEnable", playOnEnable);
    field("loop", loop);
    field("mute", mute);
    field("volume", volume);
    field("pitch", pitch);
    field("mixerGroup", mixerGroup);
    field("spatialBlend", spatialBlend);
    field("minDistance", minDistance);
    field("maxDistance", maxDistance);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    _paused = false;
    // The stored time is used up here, so the next `Play` starts from 0 again. The assignment also
    // ends the voice that was playing.
    _main = Start(clip, 1, loop, std::exchange(_startTime, 0));
}

void AudioSource::PlayOneShot(const ClipPtr& shot, float volumeScale) {
    if (auto voice = Start(shot, volumeScale, false, 0)) _shots.push_back({std::move(voice), volumeScale});
}

void AudioSource::Stop() {
    _main = nullptr;
    _shots.clear();
    _paused = false;
}

void AudioSource::Pause() {
    _paused = true;
    // Applies the pause to the voices now instead of at the next frame; zero seconds leaves their
    // time alone.
    Advance(0);
}

void AudioSource::UnPause() {
    _paused = false;
    Advance(0);
}

bool AudioSource::isPlaying() const {
    return !_paused && (_main || !_shots.empty());
}

float AudioSource::time() const {
    return _main ? _main->time() : _startTime;
}

void AudioSource::SetTime(float seconds) {
    if (_main)
        _main->Seek(seconds);
    else
        _startTime = seconds;
}

std::unique_ptr<Voice> AudioSource::Start(const ClipPtr& sound, float volumeScale, bool loops, float from) {
    if (!sound || !isRunning()) return nullptr;
    std::unique_ptr<Voice> voice = AudioDevice::current ? AudioDevice::current->MakeVoice(sound) : nullptr;
    // Also reached when the device has no voice to spare, so that `time` and `isPlaying` still
    // work.
    if (!voice) voice = std::make_unique<SilentVoice>(*sound);
    if (from > 0) voice->Seek(from);

    const VoiceMix mix = MixFor(volumeScale, loops);
    // This call fills a device voice's buffers and starts it, so the seek has to come before: it
    // empties the queue.
    voice->Advance(0, mix);
    Audio::Record({sound->name, mix.gain, loops, Time::frame()});
    return voice;
}

VoiceMix AudioSource::MixFor(float volumeScale, bool loops) const {
    VoiceMix mix{.gain = mute ? 0 : volume * volumeScale * mixerGroup.gain(),
                 .pitch = pitch,
                 .loops = loops,
                 .paused = _paused || Application::isPaused()};
    if (spatialBlend > 0) {
        const AudioListener* ear = Audio::_listener;
        const Vec3 offset = transform().position() - (ear ? ear->transform().position() : Vec3(0));
        // With a blend of 0.5 and distances 5 and 60, a sound 32.5 away is halfway through the
        // fade: 1 - 0.5 * 0.5 leaves 0.75 of the gain.
        mix.gain *= 1 - Clamp01(spatialBlend) * InverseLerp(minDistance, maxDistance, glm::length(offset));
        // The clamp matters to the device voice, which takes the square root of 1 - pan * pan.
        mix.pan = glm::clamp(spatialBlend * glm::dot(Normalized(offset), ear ? ear->transform().right() : RIGHT), -1.0f, 1.0f);
    }
    return mix;
}

void AudioSource::Advance(float seconds) {
    if (_main && !_main->Advance(seconds, MixFor(1, loop))) _main = nullptr;
    std::erase_if(_shots, [&](const Shot& shot) { return !shot.voice->Advance(seconds, MixFor(shot.volumeScale, false)); });
}

void AudioListener::OnEnable() {
    // The listener enabled last becomes the ear.
    Audio::_listener = this;
}

} // namespace engine
