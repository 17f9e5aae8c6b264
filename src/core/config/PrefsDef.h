/*
 * Gives the stored settings one shared set of key names, so that code which writes a value and
 * code which reads it agree on the spelling. The text of a key, not the constant's name, ties it
 * to saved data: a constant can be renamed along with its uses, but a changed string no longer
 * finds what was stored under the old one. Keys must stay distinct, since two equal strings would
 * share one value.
 */
#pragma once

#include <string_view>

namespace pumvale {

/// The keys of the settings store.
struct PrefsDef {
    // Holds, as an integer, the update number that the stored data has reached.
    // `DataVersionUpdateTool` skips updates numbered at or below it, so with 3 stored the next to
    // run is 4 or higher. Its spelling differs from the lower-case keys below and has to be kept.
    static constexpr std::string_view DATA_UPDATE_VERSION = "DataUpdateVersion";
    static constexpr std::string_view INSTALLATION_UTC = "installation_utc";
    static constexpr std::string_view COIN_CNT = "coin_cnt";
    static constexpr std::string_view GEM_CNT = "gem_cnt";
    static constexpr std::string_view COUPON_CNT = "coupon_cnt";
    static constexpr std::string_view FREE_GEM_UTC = "free_gem_utc";
    static constexpr std::string_view DAILY_RESET = "daily_reset";
    static constexpr std::string_view HEART_TIME = "heart_time";
    static constexpr std::string_view CUSTOMER_FITNESS_DATA = "customer_fitness_data";
    static constexpr std::string_view RIDES_INST = "rides_inst";
    static constexpr std::string_view GYM_LEVEL = "gym_level";
    static constexpr std::string_view GUIDE_MARK = "guide_mark";
    static constexpr std::string_view UI_GUIDE_MARK = "ui_guide_mark";
    static constexpr std::string_view WATER_INST = "water_inst";
    static constexpr std::string_view FIRST_FITNESS = "first_fitness";
    static constexpr std::string_view GLOBAL_BUFFER = "global_buffer";
    static constexpr std::string_view CARRY_WATER = "carry_water";
    static constexpr std::string_view CARRY_TOWEL = "carry_towel";
    static constexpr std::string_view NPC_INFO = "npc_info";
    static constexpr std::string_view LAST_FITNESS_RIDES_ID = "last_fitness_rides_id";
    static constexpr std::string_view PLAYER_MUSCLE_DATA = "player_muscle_data";
    static constexpr std::string_view RACE_AI_IDX = "race_ai_idx";
    /// The prize of the last race while it is unpaid, which the next start pays.
    static constexpr std::string_view RACE_PRIZE_OWED = "race_prize_owed";
    static constexpr std::string_view BUTTON_LV = "button_lv";
    static constexpr std::string_view DECORATEITEM_IDX = "decorateitem_idx";
    static constexpr std::string_view FIRST_WIN = "first_win";
    static constexpr std::string_view ACE_PROPS = "ace_props";
    static constexpr std::string_view FIRST_USE_PROPS = "first_use_props";
    static constexpr std::string_view GAME_THEME = "game_theme";
    static constexpr std::string_view FIRST_TAP = "first_tap";
    static constexpr std::string_view FIRST_MONEY = "first_money";
    static constexpr std::string_view FIRST_RATE_US = "first_rate_us";
    static constexpr std::string_view FIRST_POPUP_WINDOW = "first_popup_window";
    static constexpr std::string_view FIRST_SCENE = "first_scene";
    static constexpr std::string_view FIRST_LVUP = "first_lvup";
    static constexpr std::string_view FIRST_RACE = "first_race";
};

} // namespace pumvale
