#pragma once

#include "engine/storage/TempFolder.h"

#include <filesystem>

namespace playtest {

/// An assets folder again, as a link to each of its files, so that a file can be taken away or replaced for one start of the game
/// while the folder itself stays as it is. Files are named by their paths from the assets folder.
class AssetLinks {
public:
    explicit AssetLinks(std::filesystem::path original);

    const std::filesystem::path& root() const { return _folder.path(); }
    std::filesystem::path place(const std::filesystem::path& file) const { return root() / file; }
    std::filesystem::path original(const std::filesystem::path& file) const { return _original / file; }

    /// Takes the file's link away; what is then written in its place is written here alone.
    void Remove(const std::filesystem::path& file) const;
    /// Links the file to the original again.
    void Mend(const std::filesystem::path& file) const;

private:
    std::filesystem::path _original;
    engine::TempFolder _folder;
};

} // namespace playtest
