#pragma once

namespace pumvale {

/// Every window that the game can ask for. `WinTool` registers those that the workout shows.
enum class WindowId {
    FULL_ROOT,
    PRELOAD,
    ASK,
    CONFIRM,
    FLASH_TIP,
    WIN_SWEEP,
    LOBBY,
    GAME_PLAY,
    DIFF_SETTLE,
    DIFF_FAIL,
    PAUSE,
    SETTING,
    MAIN,
    BOXS_RWD,
    RATE_US,
    FULL_TIPS,
    TOUCH_BLOCK,
    MORE_COIN_ASK,
    GAME,
    SETTLEMENT,
    FITNESS_PLAN,
    FITNESS,
    SUIT_CASE,
    BUILD_RIDES,
    STAFF_UNLOCK = 25,
    ITEM_BOX,
    HR,
    SUPERME,
    RACE,
    MONEY_POPUP,
    PROPERTY_POPUP,
    DOPING_POPUP,
    SETTLEMENT_POPUP,
    GM = 35,
    POWER_WARNING_POPUP,
};

} // namespace pumvale
