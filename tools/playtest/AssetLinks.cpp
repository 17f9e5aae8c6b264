/*
 * Rebuilds the folder tree with a symbolic link for each regular file, which can then be removed
 * or restored singly.
 */
#include "playtest/AssetLinks.h"

namespace playtest {

namespace fs = std::filesystem;

AssetLinks::AssetLinks(fs::path original) : _original(std::move(original)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_original)) {
        if (!entry.is_regular_file()) continue;
        const fs::path file = entry.path().lexically_relative(_original);
        fs::create_directories(place(file).parent_path());
        fs::create_symlink(entry.path(), place(file));
    }
}

void AssetLinks::Remove(const fs::path& file) const {
    fs::remove(place(file));
}

void AssetLinks::Mend(const fs::path& file) const {
    // A link cannot be created where something exists, so whatever took its place goes first.
    Remove(file);
    fs::create_symlink(original(file), place(file));
}

} // namespace playtest
