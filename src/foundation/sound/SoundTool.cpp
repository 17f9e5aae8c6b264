/*
 * Plays music and effects through two audio sources on one object that is kept across scene loads.
 * The constructor creates both sources before it applies the saved switches, because the setters
 * write to them. The mute setters for sound change the flag, the source and the saved setting
 * together. Effects go out as one-shots, or through Loop, which takes over the effects source's
 * own clip.
 */
#include "foundation/sound/SoundTool.h"

#include "engine/storage/Settings.h"
#include "engine/ui/Stage.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/sound/QuonAudioSourceProbe.h"

#include <stdexcept>

namespace pumvale {

using engine::AudioClip;
using engine::ClipPtr;
using engine::Settings;

namespace {

using ClipCallback = engine::Delegate<void(ClipPtr)>;

} // namespace

SoundTool::SoundTool() {
    engine::SceneObject& soundGo = engine::SceneObject::Create("Sound");
    soundGo.KeepAcrossLoads();
    _asMusic = soundGo.AddComponent<engine::AudioSource>();
    _asMusic->mixerGroup = engine::MixerGroup::Music();
    _asSfx = soundGo.AddComponent<engine::AudioSource>();

    SetSfxMute(Settings::GetInt(PREFS_KEY_SFX_MUTE) == 1);
    SetMusicMute(Settings::GetInt(PREFS_KEY_MUSIC_MUTE) == 1);
    _vibrateMute = Settings::GetInt(PREFS_KEY_VIBRATE_MUTE) == 1;

    // Sounds that the UI asks for by path come through here, so the effects switch covers them
    // too.
    engine::ui::Stage::playSound = [](const std::string& path) { inst().PlaySoundEffect(path); };
}

// The two are flipped, not brought into line: effects muted with music on becomes effects on with
// music muted.
void SoundTool::SwitchMute() {
    SwitchSfxMute();
    SwitchMusixMute();
}

void SoundTool::SetSfxMute(bool mute) {
    _sfxMute = _asSfx->mute = mute;
    engine::MixerGroup::Effects().SetMuted(mute);
    Settings::SetInt(PREFS_KEY_SFX_MUTE, mute);
}

void SoundTool::SetMusicMute(bool mute) {
    _musicMute = _asMusic->mute = mute;
    // The probes have audio sources of their own, which muting _asMusic does not reach.
    QuonAudioSourceProbe::UpdateMute(mute);
    Settings::SetInt(PREFS_KEY_MUSIC_MUTE, mute);
}

void SoundTool::SetVibrateMute(bool mute) {
    _vibrateMute = mute;
    Settings::SetInt(PREFS_KEY_VIBRATE_MUTE, mute);
}

void SoundTool::SetTimeScale(float scale) {
    _asMusic->pitch = _asSfx->pitch = scale;
}

void SoundTool::PlaySoundEffect(std::string_view path, bool loop) {
    // The switch is tested before the load, so a muted effect loads nothing.
    if (!_sfxMute) PlaySoundEffect(AssetManager::LoadNow<AudioClip>(path), loop);
}

void SoundTool::PlaySoundEffect(const ClipPtr& clip, bool loop) {
    // PlayOneShot tests the switch itself, but Loop does not, so the test for looping is made
    // here.
    if (!loop)
        PlayOneShot(clip);
    else if (!_sfxMute)
        Loop(clip);
}

void SoundTool::PlayOneShot(const ClipPtr& clip, float volumeScale) {
    if (!_sfxMute) _asSfx->PlayOneShot(clip, volumeScale);
}

engine::AudioSource& SoundTool::LoopSound(std::string path) {
    // The load is asynchronous, so the source returned below may not have the new clip yet.
    AssetManager::LoadResource<AudioClip>(std::move(path), ClipCallback([](const ClipPtr& clip) { inst().Loop(clip); }), true);
    return *_asSfx;
}

void SoundTool::Loop(const ClipPtr& clip) {
    // A null clip leaves the source as it was. Once set, the flag stays on until CloseSound clears
    // it.
    if (clip) _asSfx->loop = true;
    PlaySound(clip);
}

void SoundTool::PlaySound(const ClipPtr& clip) {
    if (!clip) return;
    _asSfx->clip = clip;
    _asSfx->Play();
}

void SoundTool::CloseSound() {
    _asSfx->loop = false;
    _asSfx->Stop();
}

void SoundTool::PlayBGM(std::string path, float volume, bool isAysnc) {
    const auto play = ClipCallback::Unowned([volume](const ClipPtr& clip) { inst().PlayBGM(clip, volume); });
    AssetManager::LoadResource<AudioClip>(std::move(path), play, isAysnc);
}

void SoundTool::PlayBGM(const ClipPtr& clip, float volume) {
    _asMusic->Stop();
    _asMusic->clip = clip;
    _asMusic->loop = true;
    _asMusic->volume = volume;
    _asMusic->Play();
}

int SoundTool::LoadSound(std::string_view soundName, std::string_view /*audioFormat*/) {
    // The id is the name's hash cut down to an int. Loading a name again in the same run replaces
    // its entry and returns the same id, but a hash may differ between runs, so ids must not be
    // saved.
    const auto soundId = static_cast<int>(std::hash<std::string_view>()(soundName));
    _audioDic[soundId] = AssetManager::LoadNow<AudioClip>(soundName);
    return soundId;
}

void SoundTool::UnloadSound(int soundId) {
    if (_audioDic.erase(soundId) == 0) throw std::out_of_range(fmt::format("@SoundTool no sound is loaded as {}", soundId));
    engine::Resources::UnloadUnused();
}

void SoundTool::PlaySound(int soundId, float volume) {
    if (const auto found = _audioDic.find(soundId); found != _audioDic.end()) _asSfx->PlayOneShot(found->second, volume);
}

// The two sides are averaged, so 1 and 0.5 play at 0.75. Priority, loop and rate have no effect.
void SoundTool::PlaySound(int soundId, float leftVolume, float rightVolume, int /*priority*/, int /*loop*/, float /*rate*/) {
    PlaySound(soundId, (leftVolume + rightVolume) / 2);
}

} // namespace pumvale
