/*
 * Reads progress values from the settings store and forces them into range on each call, so
 * callers can use them without checks of their own.
 */
#include "core/state/SavedProgress.h"

#include "core/config/PrefsDef.h"
#include "core/tables/GameDataManager.h"
#include "engine/storage/Settings.h"

#include <algorithm>

namespace pumvale {

using engine::Settings;

ThemeType SavedProgress::theme() {
    const auto saved = static_cast<ThemeType>(Settings::GetInt(PrefsDef::GAME_THEME));
    return saved > ThemeType::None && saved < ThemeType::Max ? saved : ThemeType::Squat_Swim;
}

int SavedProgress::decorateItemIdx() {
    return std::clamp(Settings::GetInt(PrefsDef::DECORATEITEM_IDX, -1), -1, DECORATION_COUNT - 1);
}

int SavedProgress::raceAiIdx() {
    // The upper end is included: with 10 rivals, 10 means that all are beaten, one past the last
    // row.
    return std::clamp(Settings::GetInt(PrefsDef::RACE_AI_IDX), 0, GameDataManager::Inst().raceNums());
}

bool SavedProgress::MarkFirst(std::string_view key) {
    if (Settings::GetInt(key) != 0) return false;
    Settings::SetInt(key, 1);
    return true;
}

} // namespace pumvale
