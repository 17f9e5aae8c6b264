#pragma once

#include "engine/base/Ref.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {

class AudioListener;
class AudioSource;

/// A sound that some source started.
struct PlayedSound {
    std::string clip;
    /// As it was to be heard: 0 when muted.
    float volume = 0;
    bool loops = false;
    int frame = 0;
};

/// The sound output. Until a device is opened everything plays in silence. All sound stands still while the application is paused.
class Audio {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    /// Opens the system's device. Without one it says so in the log and returns false. Call it while no other thread runs: without a
    /// sound card it sets a variable of the environment.
    static bool OpenDevice();
    /// Opens a device that plays only into `Listen`.
    static bool OpenLoopback();
    /// Mixes the next stretch on the loopback device: stereo samples, left and right in turn.
    static std::vector<float> Listen(float seconds);
    static void Close();

    /// The latest sounds started, oldest first.
    static const std::deque<PlayedSound>& played();
    static void ForgetPlayed();

private:
    friend class AudioListener;
    friend class AudioSource;

    static void Record(PlayedSound sound);
    static void Update(float seconds);

    static inline Ref<AudioListener> _listener;
};

} // namespace engine
