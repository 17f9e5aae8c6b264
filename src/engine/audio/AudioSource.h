#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instances.h"

#include <vector>

namespace engine {

class Voice;
struct VoiceMix;

/// Plays its own clip, and one-shots over it, while it is enabled. It keeps time with or without a sound device.
/// Changes to the fields are heard from the next frame on.
class AudioSource final : public Component, public Instances<AudioSource> {
public:
    AudioSource();
    ~AudioSource() override;

    ClipPtr clip;
    bool playOnEnable = false;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    MixerGroup mixerGroup;
    /// From 0, heard alike everywhere, to 1, heard from where it stands and fading out between the two distances.
    float spatialBlend = 0;
    float minDistance = 5;
    float maxDistance = 60;

    /// Starts `clip` from its beginning, or from the time set since it last played.
    void Play();
    void PlayOneShot(const ClipPtr& shot, float volumeScale = 1);
    /// These three act on the one-shots too.
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;

    /// Seconds into `clip`.
    float time() const;
    void SetTime(float seconds);

    void Describe(Fields& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;

    struct Shot {
        std::unique_ptr<Voice> voice;
        float volumeScale;
    };

    std::unique_ptr<Voice> Start(const ClipPtr& sound, float volumeScale, bool loops, float from);
    VoiceMix MixFor(float volumeScale, bool loops) const;
    void Advance(float seconds);

    std::unique_ptr<Voice> _main;
    std::vector<Shot> _shots;
    float _startTime = 0;
    bool _paused = false;
};

/// The ear of the scene, usually on the camera. Without one, sounds are heard from the origin.
class AudioListener final : public Component {
protected:
    void OnEnable() override;
};

} // namespace engine
