#pragma once

namespace pumvale {

// clang-format off
/// The tutorial's steps in the world. Their numbers are saved.
enum class GUIDE_ID {
    NONE,
    SIT_FRONTDESK,
    PICK_MONEY,
    UNLOCK_F1, UNLOCK_F2, UNLOCK_F3, UNLOCK_F4, UNLOCK_F5, UNLOCK_F6, UNLOCK_F7, UNLOCK_F8,
    UNLOCK_CLEAER,
    VIEW_STOREHOUSE,
    FOLLOW_CUSTOMER,
    CLEAN,
    HELP_VIP,
    CAMERA_F1, CAMERA_F2, CAMERA_F3, CAMERA_F4, CAMERA_F5, CAMERA_F6, CAMERA_F7, CAMERA_F8,
    SIT_FRONTDESK2,
    UNLOCK_TOWEL,
    VIEW_TOWEL_STOREHOUSE,
    CAMERA_TOWEL,
    CARRY_TOWEL,
    MAX,
};
// clang-format on

/// The tutorial's steps in windows.
enum class UIGuideId { NONE, SELECT_RIDES, CLICK_FITNESS, MAX };

} // namespace pumvale
