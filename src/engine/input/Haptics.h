#pragma once

#include "engine/base/Event.h"

namespace engine {

enum class HapticPattern { Light, Medium, Failure };

/// The device's vibration motor, if it has one.
class Haptics {
public:
    /// Until this is called, and on a device without a motor, nothing is felt.
    static void OpenDevice();
    static void Close();
    static void Play(HapticPattern pattern);

    /// Raised for every pattern, felt or not.
    static inline Event<HapticPattern> onPlay;
};

} // namespace engine
