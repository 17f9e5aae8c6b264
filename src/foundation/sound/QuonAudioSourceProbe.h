#pragma once

#include "engine/audio/AudioSource.h"

namespace pumvale {

/// Lets the audio source on its object play only near the listener, resuming where it left off. It follows the music switch.
class QuonAudioSourceProbe : public engine::Component {
public:
    static void UpdateMute(bool isMute);

    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;
    void OnDestroy() override;
    void OnStart() override;

    virtual bool isMute() const;
    virtual engine::ClipPtr FetchClip() const { return nullptr; }
    /// The main camera, unless overridden.
    virtual engine::Transform* FetchListener() const;

private:
    void OnLateUpdate() override { CheckRange(false); }
    void CheckRange(bool force);

    static inline std::vector<engine::Ref<QuonAudioSourceProbe>> _lstProbe;

    float _minActiveDistance = 0;
    /// Coming into range enables the source but does not start it.
    bool _silenceOnActive = false;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Transform> _tfListener;
    bool _isAudioActive = false;
    float _begin = 0;
};

} // namespace pumvale
