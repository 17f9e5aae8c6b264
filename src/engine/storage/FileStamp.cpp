/*
 * Takes stamps through three calls that differ in how they reach the file, and compares them field
 * by field.
 */
#include "engine/storage/FileStamp.h"

#include <sys/stat.h>

namespace engine {
namespace {

FileStamp Stamp(const struct stat& status) {
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// `timespec` is a plain C struct and brings no comparison of its own.
bool operator==(const timespec& one, const timespec& other) {
    return one.tv_sec == other.tv_sec && one.tv_nsec == other.tv_nsec;
}

} // namespace

std::optional<FileStamp> FileStamp::Of(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return Stamp(status);
}

std::optional<FileStamp> FileStamp::OfUnlinked(const std::filesystem::path& path) {
    struct stat status {};
    // `lstat` looks at the link itself instead of following it.
    if (lstat(path.c_str(), &status) != 0 || S_ISLNK(status.st_mode)) return std::nullopt;
    return Stamp(status);
}

std::optional<FileStamp> FileStamp::OfOpen(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return std::nullopt;
    return Stamp(status);
}

bool FileStamp::operator==(const FileStamp& other) const {
    // The change time also gives away a file of the same size whose modification time was set
    // back, since setting it counts as a change.
    return IsSameFile(other) && size == other.size && modified == other.modified && changed == other.changed;
}

} // namespace engine
