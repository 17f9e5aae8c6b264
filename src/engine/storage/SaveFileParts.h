#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// What the parts of `SaveFile` share: the names of the files beside the save, and what is said of them.
namespace engine::savefile {

/// What lies beside the file while it is open, or after the process that had it open was killed; the write-ahead log first.
inline constexpr const char* JOURNALS[] = {"-wal", "-shm", "-journal"};

struct Copy {
    const char* suffix;
    const char* name;
};

/// The copies kept from the last two good starts, the newer first.
inline constexpr Copy COPIES[] = {{".good", "the copy of the last good start"}, {".good2", "the copy of the start before it"}};

std::string NotAFileMessage(const std::filesystem::path& path, std::string_view kind);
bool HasContent(const std::filesystem::path& file);

} // namespace engine::savefile
