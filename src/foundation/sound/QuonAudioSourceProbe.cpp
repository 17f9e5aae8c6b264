/*
 * Switches an audio source on and off by its distance from the listener. Waking puts a probe on
 * the shared list that UpdateMute walks; starting fetches the source and the listener and forces a
 * first check. Each late update checks again, but acts only when the range is entered or left.
 */
#include "foundation/sound/QuonAudioSourceProbe.h"

#include "engine/base/Fields.h"
#include "engine/render/Camera.h"
#include "foundation/extend/Collections.h"
#include "foundation/sound/SoundTool.h"

namespace pumvale {

void QuonAudioSourceProbe::UpdateMute(bool isMute) {
    // A probe that has not started yet has no source and is passed over; it reads the switch
    // itself in OnStart.
    for (const auto& probe : _lstProbe)
        if (probe && probe->_audioSource) probe->_audioSource->mute = isMute;
}

void QuonAudioSourceProbe::Describe(engine::Fields& field) {
    field("_minActiveDistance", _minActiveDistance);
    field("_silenceOnActive", _silenceOnActive);
}

void QuonAudioSourceProbe::OnWake() {
    QuonListExtend::AddSole(_lstProbe, this);
}

void QuonAudioSourceProbe::OnDestroy() {
    QuonListExtend::RemoveSole(_lstProbe, this);
}

void QuonAudioSourceProbe::OnStart() {
    _tfListener = FetchListener();
    _audioSource = GetComponent<engine::AudioSource>();
    _audioSource->mixerGroup = engine::MixerGroup::Music();
    _audioSource->mute = isMute();
    // _isAudioActive begins as false, so without the force a probe starting out of range would not
    // disable its source.
    CheckRange(true);
}

bool QuonAudioSourceProbe::isMute() const {
    return SoundTool::inst().musicMute();
}

engine::Transform* QuonAudioSourceProbe::FetchListener() const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? &camera->transform() : nullptr;
}

void QuonAudioSourceProbe::CheckRange(bool force) {
    const bool inRange = _tfListener && glm::distance(_tfListener->position(), transform().position()) < _minActiveDistance;
    if (inRange == _isAudioActive && !force) return;
    _isAudioActive = inRange;

    if (inRange) {
        _audioSource->SetEnabled(true);
        _audioSource->SetTime(_begin);
        if (!_silenceOnActive && !_audioSource->isPlaying()) _audioSource->Play();
    } else {
        // Noted before the source is disabled, and set again on the way back into range.
        _begin = _audioSource->time();
        _audioSource->SetEnabled(false);
    }
}

} // namespace pumvale
