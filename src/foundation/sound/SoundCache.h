#pragma once

#include "engine/audio/AudioClip.h"

namespace pumvale {

/// The game's clips, each null until it is loaded, and playback that sounds many triggers of one clip only once.
class SoundCache {
public:
    static inline engine::ClipPtr click, acIdleLoop;
    static inline engine::ClipPtr cutTicket, moneyFly, moneyIn, moneyOut, unlocked, clean, water_get, water_put, repair;

    /// Starts loading the music, once.
    static void Init();
    /// Starts loading those of the gym's clips that are still missing.
    static void InitInGameSound();

    static void Play(const engine::ClipPtr& clip);
    /// Plays the clip unless it was played within the present window of three frames, whatever `sameFrameOnly` says.
    static void PlayOneShot(const engine::ClipPtr& clip, float volum = 1, bool sameFrameOnly = false);
    /// The same, and at most once in `intv` seconds of game time.
    static void PlayOneShotIntv(const engine::ClipPtr& clip, float volum, float intv);
    static void PlayMoneyExplode();

    /// To be called after every frame's updates.
    static void OnExitFrame();
};

} // namespace pumvale
