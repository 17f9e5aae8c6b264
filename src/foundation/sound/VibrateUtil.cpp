/*
 * Requests only raise a counter, which the smoother's late update turns into one pulse and resets.
 */
#include "foundation/sound/VibrateUtil.h"

#include "engine/input/Haptics.h"
#include "foundation/sound/SoundTool.h"

namespace pumvale {

using engine::HapticPattern;
using engine::Haptics;

void VibrateUtil::Play() {
    if (!SoundTool::inst().vibrateMute()) ++_cntCallCurrentFrame;
}

void VibrateUtil::PlayVibrateSwitch() {
    // Adding two makes the pulse medium even when no other request comes in that frame.
    _cntCallCurrentFrame += 2;
}

void VibrateUtil::PlayFail() {
    Haptics::Play(HapticPattern::Failure);
}

void VibrateUtil::SmoothingPlay() {
    if (_cntCallCurrentFrame == 0 || SoundTool::inst().vibrateMute()) return;
    Haptics::Play(std::exchange(_cntCallCurrentFrame, 0) == 1 ? HapticPattern::Light : HapticPattern::Medium);
}

} // namespace pumvale
