#pragma once

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <optional>

namespace engine {

/// Which file a path names, and when it last changed: a file that is replaced, or written by another program, stamps otherwise.
struct FileStamp {
    /// That of the file that the path names now, following links; none when it names nothing that can be looked at.
    static std::optional<FileStamp> Of(const std::filesystem::path& path);
    /// That of the file that the path names when its last part is no link; none for a link, leaving `errno` 0, or for nothing.
    static std::optional<FileStamp> OfUnlinked(const std::filesystem::path& path);
    /// That of an open file.
    static std::optional<FileStamp> OfOpen(int descriptor);

    /// Whether the two are the same file, whatever was written to it since.
    bool IsSameFile(const FileStamp& other) const { return device == other.device && inode == other.inode; }
    bool operator==(const FileStamp& other) const;

    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
};

} // namespace engine
