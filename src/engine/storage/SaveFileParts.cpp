/*
 * Words the message for a path that is no file, and tests files for content.
 */
#include "engine/storage/SaveFileParts.h"

#include "engine/storage/FileKind.h"

#include <fmt/core.h>

namespace engine::savefile {

namespace fs = std::filesystem;

std::string NotAFileMessage(const fs::path& path, std::string_view kind) {
    return fmt::format("{} is {}, not a file", path.string(), kind);
}

bool HasContent(const fs::path& file) {
    std::error_code missing;
    // For an absent file the size comes back as the largest value, so `missing` must be checked
    // too.
    return !NotAFile(file) && fs::file_size(file, missing) > 0 && !missing;
}

} // namespace engine::savefile
