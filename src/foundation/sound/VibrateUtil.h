#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

/// Merges a frame's haptic requests into one pulse: light for one, medium for several.
class VibrateUtil {
public:
    /// Counts a request, unless haptics are off.
    static void Play();
    /// Counts two, even while haptics are off: they are felt once these are on.
    static void PlayVibrateSwitch();
    /// At once, whatever the switch.
    static void PlayFail();
    static void SmoothingPlay();

private:
    static inline int _cntCallCurrentFrame = 0;
};

/// Plays the frame's pulse after every frame's updates.
class VibrateSmoother final : public engine::Component {
    void OnLateUpdate() override { VibrateUtil::SmoothingPlay(); }
};

} // namespace pumvale
