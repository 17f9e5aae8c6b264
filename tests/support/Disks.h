#pragma once

#include <sys/resource.h>

#include <filesystem>

// Disks that fail, for the tests of what the game does then.
namespace test {

/// Lets no file of this process grow, as if the disk were full.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit _limit{};
};

/// Lets SQLite write over what its files hold but not make them longer, as when the disk is full: unlike `FullDisk`, the pages that a
/// file has can still be written.
class NoRoom {
public:
    NoRoom();
    NoRoom(const NoRoom&) = delete;
    ~NoRoom();
};

/// A disk on which the files of a folder may hold, all told, no more than they hold now: a file that SQLite writes grows only into the
/// room that another has given back, as on a full disk whose files are emptied and filled in turn.
class FullFolder {
public:
    explicit FullFolder(const std::filesystem::path& folder);
    FullFolder(const FullFolder&) = delete;
    ~FullFolder();
};

/// Mounts a folder over itself, read-only. Permissions do not stop root, so this is the way that works for everyone.
class ReadOnlyFolder {
public:
    /// Throws if the system does not allow it.
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

    /// Puts the process into namespaces of its own, in which it may mount, and tells whether the system allowed that.
    /// It must come before the process starts a thread.
    static bool MayMount();

private:
    std::filesystem::path _folder;
};

} // namespace test
