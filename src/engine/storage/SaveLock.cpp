#include "engine/storage/SaveLock.h"

#include "engine/storage/FileKind.h"
#include "engine/storage/FileStamp.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace engine {

SaveLock::SaveLock(std::filesystem::path file, const std::filesystem::path& save) : _file(std::move(file)) {
    if (const auto kind = NotAFile(_file)) {
        _problem = fmt::format("{} is {}, not a file", _file.string(), *kind);
        return;
    }
    // Not waiting, should a FIFO have taken the file's place since.
    _descriptor = open(_file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (_descriptor < 0) {
        _problem = fmt::format("its lock {} cannot be opened: {}", _file.string(), std::strerror(errno));
        return;
    }
    struct stat status {};
    if (fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        _problem = fmt::format("{} is not a file", _file.string());
        close(std::exchange(_descriptor, -1));
        return;
    }
    // A file system without locks leaves the save to a single copy of the game, as it always has.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(fmt::format("another copy of the game is using the save {}", save.string()));
    }
}

SaveLock::~SaveLock() {
    if (_descriptor >= 0) close(_descriptor);
}

bool SaveLock::isHeld() const {
    if (_descriptor < 0) return false;
    const auto held = FileStamp::OfOpen(_descriptor);
    const auto there = FileStamp::Of(_file);
    return held && there && held->IsSameFile(*there);
}

} // namespace engine
