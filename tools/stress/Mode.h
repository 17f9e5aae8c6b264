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
    /// Its save in that data folder.
    std::filesystem::path saveFile(const std::filesystem::path& dataFolder) const {
        return pumvale::LaunchOptions{.gym = isGym, .dataFolder = dataFolder}.saveFile();
    }
    /// A game well under way, with money to spend and a value for every key.
    Save AdvancedSave() const;
};

inline constexpr Mode MODES[] = {{"workout", false}, {"gym", true}};

/// Puts the values into the open store.
void Store(const Save& save);

} // namespace stress
