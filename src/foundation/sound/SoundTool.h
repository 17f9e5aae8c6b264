#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/base/SingletonBase.h"

#include <map>
#include <string>

namespace pumvale {

/// The game's two audio sources, for music and for effects, and the saved switches for sound and haptics.
/// The effects switch also silences `MixerGroup::Effects()`, where the sources of prefabs play.
class SoundTool final : public SingletonBase<SoundTool> {
public:
    static constexpr char PREFS_KEY_SFX_MUTE[] = "sfx_mute";
    static constexpr char PREFS_KEY_MUSIC_MUTE[] = "music_mute";
    static constexpr char PREFS_KEY_VIBRATE_MUTE[] = "vibrate";

    bool sfxMute() const { return _sfxMute; }
    bool musicMute() const { return _musicMute; }
    bool vibrateMute() const { return _vibrateMute; }
    /// Both music and effects are muted.
    bool IsMute() const { return _musicMute && _sfxMute; }
    void SwitchSfxMute() { SetSfxMute(!_sfxMute); }
    void SwitchMusixMute() { SetMusicMute(!_musicMute); }
    void SwitchVibrateMute() { SetVibrateMute(!_vibrateMute); }
    /// Flips the effects and the music, each from its own state.
    void SwitchMute();

    engine::MixerGroup sfxMixer() const { return _asSfx->mixerGroup; }
    engine::MixerGroup musicMixer() const { return _asMusic->mixerGroup; }
    void SetSfxMixer(engine::MixerGroup group) { _asSfx->mixerGroup = group; }
    void SetMusicMixer(engine::MixerGroup group) { _asMusic->mixerGroup = group; }
    /// The pitch of both sources.
    void SetTimeScale(float scale);
    /// Of the music.
    void SetSpatialBlend(float blend) { _asMusic->spatialBlend = blend; }

    // Effects. These play nothing while effects are muted.
    void PlaySoundEffect(std::string_view path, bool loop = false);
    void PlaySoundEffect(const engine::ClipPtr& clip, bool loop = false);
    void PlayOneShot(const engine::ClipPtr& clip, float volumeScale = 1);
    void StopSoundEffect() { _asSfx->Stop(); }
    bool SoundPlaying() const { return _asSfx->isPlaying(); }

    // The effects source's own clip. These start it even while it is muted.
    engine::AudioSource& LoopSound(std::string path);
    void PlaySound(const engine::ClipPtr& clip);
    void CloseSound();

    // Music.
    void PlayBGM(std::string path, float volume = 1, bool isAysnc = false);
    void PlayBGM(const engine::ClipPtr& clip, float volume = 1);
    void StopBGM() { _asMusic->Stop(); }
    void PauseBGM() { _asMusic->Pause(); }
    void UnPauseBGM() { _asMusic->UnPause(); }

    // Numbered sounds.
    int LoadSound(std::string_view soundName, std::string_view audioFormat = {});
    /// Throws `std::out_of_range` for an id that is not loaded.
    void UnloadSound(int soundId);
    void PlaySound(int soundId, float volume = 1);
    void PlaySound(int soundId, float leftVolume, float rightVolume, int priority, int loop, float rate);

private:
    friend SingletonBase;

    SoundTool();
    void SetSfxMute(bool mute);
    void SetMusicMute(bool mute);
    void SetVibrateMute(bool mute);
    void Loop(const engine::ClipPtr& clip);

    engine::Ref<engine::AudioSource> _asMusic;
    engine::Ref<engine::AudioSource> _asSfx;
    bool _sfxMute = false;
    bool _musicMute = false;
    bool _vibrateMute = false;
    std::map<int, engine::ClipPtr> _audioDic;
};

} // namespace pumvale
