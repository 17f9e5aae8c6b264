#pragma once

namespace engine::ui {
class Joystick;
}

namespace pumvale {

/// The HUD is the one window that has no `WindowId`.
enum class GymWindowId { GYM_HUD };

/// The gym's windows, which the workout never registers.
class GymWindows {
public:
    static void Register();
    /// Opens the HUD. The stick lies under it, so that the player can still walk away while the HUD takes no touches.
    static engine::ui::Joystick& OpenHud();
};

} // namespace pumvale
