#pragma once

#include "engine/storage/SaveFile.h"
#include "playtest/Driver.h"

namespace stress {

/// Stored values by their keys.
using Save = engine::SaveFile::Values;

/// One of the two games.
struct Mode {
    std::string_view name;
    bool isGym = false;

    playtest::Options options(const std::filesystem::path& dataFolder, std::uint32_t seed) const;
    /// That of its save in the data folder.
    std::string_view fileName() const { return isGym ? "gym.db" : "workout.db"; }
    /// A game well under way, with money to spend and a value for every key.
    Save AdvancedSave() const;
};

inline constexpr Mode MODES[] = {{"workout", false}, {"gym", true}};

/// Puts the values into the open store.
void Store(const Save& save);

} // namespace stress
