/*
 * Opens the first haptic device and plays one fixed rumble per pattern. `motor` stands for both
 * the device and SDL's haptic subsystem, so resetting it gives up both.
 */
#include "engine/input/Haptics.h"

#include <SDL.h>

namespace engine {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

/// In the order of `HapticPattern`.
constexpr Pulse PULSES[] = {{0.3f, 20}, {0.6f, 40}, {1, 200}};

std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> motor{nullptr, [](SDL_Haptic* open) {
                                                             SDL_HapticClose(open);
                                                             SDL_QuitSubSystem(SDL_INIT_HAPTIC);
                                                         }};

} // namespace

void Haptics::OpenDevice() {
    // SDL counts its starts, so a second call must not add one that `Close` would leave standing.
    if (motor || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    if (SDL_NumHaptics() > 0) motor.reset(SDL_HapticOpen(0));
    // The deleter does not run for a null pointer, so the subsystem is shut down by hand here.
    if (!motor)
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    else if (SDL_HapticRumbleInit(motor.get()) != 0)
        Close();
}

void Haptics::Close() {
    motor = nullptr;
}

void Haptics::Play(HapticPattern pattern) {
    const Pulse pulse = PULSES[static_cast<int>(pattern)];
    if (motor) SDL_HapticRumblePlay(motor.get(), pulse.strength, pulse.milliseconds);
    onPlay(pattern);
}

} // namespace engine
