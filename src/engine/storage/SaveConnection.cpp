#include "engine/storage/SaveConnection.h"

#include "engine/storage/SaveDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace {

/// As SQLite folds its log on its own, by default.
constexpr int LONG_LOG_PAGES = 1000;

/// Whether a path that cannot be looked at names nothing, rather than something that is out of sight.
bool NamesNothing(int reason) {
    return reason == ENOENT || reason == ENOTDIR || reason == ELOOP || reason == ENAMETOOLONG;
}

int OpenToRead(const std::filesystem::path& file) {
    // Not waiting, should a FIFO have taken the file's place.
    return open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

/// The header of a write-ahead log gives the size of its pages there, big-endian, and each frame is a page after a header of its own.
constexpr std::size_t PAGE_SIZE_AT = 8;
constexpr off_t FRAME_HEADER_SIZE = 24;

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

/// Whether the path names the file that is open.
bool IsAt(const std::filesystem::path& path, int descriptor) {
    const auto there = FileStamp::Of(path);
    const auto held = FileStamp::OfOpen(descriptor);
    return there && held && there->IsSameFile(*held);
}

} // namespace

SaveConnection::Descriptor& SaveConnection::Descriptor::operator=(Descriptor&& other) noexcept {
    if (_descriptor >= 0) close(_descriptor);
    _descriptor = std::exchange(other._descriptor, -1);
    return *this;
}

SaveConnection::Descriptor::~Descriptor() {
    if (_descriptor >= 0) close(_descriptor);
}

SaveConnection::SaveConnection(std::filesystem::path file) : _file(std::move(file)), _database(nullptr, &sqlite3_close) {
    const auto before = FileStamp::Of(_file);
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _database.reset(raw);
    savedb::Checked(result);
    // SQLite has the file open by now: what is at the path after this, and was before, is the file that it writes.
    _descriptor = Descriptor(OpenToRead(_file));
    const auto held = FileStamp::OfOpen(_descriptor.get());
    if (!held || !IsAt(_file, _descriptor.get()) || (before && !before->IsSameFile(*held)))
        throw std::runtime_error("it was replaced while it was being opened");
}

SaveConnection::~SaveConnection() = default;

void SaveConnection::Settle() {
    // Where SQLite keeps it, beside the file that a link to the save leads to.
    _log = sqlite3_filename_wal(sqlite3_db_filename(_database.get(), "main"));
    _logDescriptor = Descriptor(OpenToRead(_log));
    if (!IsAt(_log, _logDescriptor.get())) throw std::runtime_error("its log cannot be opened");
    // In the place of SQLite's own folding, which would write the file unseen.
    sqlite3_wal_hook(_database.get(), &NoteLog, this);
    _pathItself = FileStamp::OfUnlinked(_file);
    _folder = FileStamp::Of(FolderOf(_file));
    Remember();
}

Standing SaveConnection::Check() {
    errno = 0;
    // Mostly the path is no link, and its own stamp is that of the file that it names.
    const auto itself = FileStamp::OfUnlinked(_file);
    const auto there = itself ? itself : FileStamp::Of(_file);
    if (!there) {
        _unseenReason = errno;
        return NamesNothing(_unseenReason) ? Standing::Taken : Standing::OutOfSight;
    }
    const auto held = FileStamp::OfOpen(_descriptor.get());
    if (!held || !there->IsSameFile(*held)) return Standing::Taken;
    // Times, mode, owner and links change without a byte of the file, and only what it holds tells whether it was written.
    if (held != _left) {
        const auto digest = Digest();
        if (!digest) {
            _unseenReason = errno;
            return Standing::OutOfSight;
        }
        if (_digest && *digest != *_digest) return Standing::Rewritten;
        _left = held;
        _digest = digest;
    }
    // Before anything that would fold the log in.
    const auto log = FileStamp::OfOpen(_logDescriptor.get());
    if (ReadLogEnds(log) != _logEnds) return Standing::LogRewritten;
    if (!IsLogWhereLooked(itself)) return Standing::LogElsewhere;
    const auto logThere = FileStamp::Of(_log);
    return logThere && log && logThere->IsSameFile(*log) ? Standing::Mine : Standing::LogTaken;
}

bool SaveConnection::IsLogWhereLooked(const std::optional<FileStamp>& itself) {
    // SQLite resolves the links in every part of the path. While the path is no link, and it and its folder stay the files that they
    // were, it resolves to where it did.
    const auto folder = FileStamp::Of(FolderOf(_file));
    const auto isSame = [](const auto& one, const auto& other) { return one && other && one->IsSameFile(*other); };
    if (isSame(itself, _pathItself) && isSame(folder, _folder)) return true;
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(_file.c_str(), nullptr), &std::free);
    // What cannot be resolved now is taken for where it was, and resolved again at the next check.
    if (!resolved) return true;
    const std::filesystem::path looked = std::string(resolved.get()) + "-wal";
    if (!IsAt(looked, _logDescriptor.get())) return false;
    _pathItself = itself;
    _folder = folder;
    return true;
}

SaveConnection::LogEnds SaveConnection::ReadLogEnds(const std::optional<FileStamp>& held) const {
    LogEnds ends;
    if (!held) return ends;
    ends.size = held->size;
    // A log that cannot be read tells nothing of who wrote it last, and is taken for written: the game holds all that it wrote.
    if (pread(_logDescriptor.get(), ends.header.data(), ends.header.size(), 0) < 0) ends.header.fill(0xff);
    const auto* pageSize = &ends.header[PAGE_SIZE_AT];
    const off_t page = off_t{pageSize[0]} << 24 | off_t{pageSize[1]} << 16 | off_t{pageSize[2]} << 8 | off_t{pageSize[3]};
    if (_logFrames > 0 && page > 0) {
        const off_t at = static_cast<off_t>(ends.header.size()) + (_logFrames - 1) * (FRAME_HEADER_SIZE + page);
        if (pread(_logDescriptor.get(), ends.lastFrame.data(), ends.lastFrame.size(), at) < 0) ends.lastFrame.fill(0xff);
    }
    return ends;
}

bool SaveConnection::IsLogInPlace() const {
    return _logDescriptor.get() >= 0 && IsAt(_log, _logDescriptor.get());
}

int SaveConnection::NoteLog(void* connection, sqlite3*, const char*, int pages) {
    auto* self = static_cast<SaveConnection*>(connection);
    self->_logPages = pages;
    self->_logFrames = pages;
    self->_logEnds = self->ReadLogEnds(FileStamp::OfOpen(self->_logDescriptor.get()));
    return SQLITE_OK;
}

void SaveConnection::FoldIfLong() {
    if (_logPages < LONG_LOG_PAGES) return;
    _logPages = 0;
    // What could not be folded stays in the log, and is folded after a later commit.
    sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    Remember();
}

void SaveConnection::Fold() {
    int pages = 0;
    int folded = 0;
    const int result = sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, &pages, &folded);
    Remember();
    savedb::Checked(result);
    if (folded < pages) throw savedb::SqlError(SQLITE_BUSY);
}

void SaveConnection::Close(bool fold) {
    int persists = 1;
    sqlite3_file_control(_database.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &persists);
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
    _database.reset();
}

std::optional<std::size_t> SaveConnection::Digest() const {
    std::string content;
    char buffer[65'536];
    ssize_t read = 0;
    while ((read = pread(_descriptor.get(), buffer, sizeof buffer, static_cast<off_t>(content.size()))) > 0) content.append(buffer, read);
    if (read < 0) return std::nullopt;
    return std::hash<std::string_view>()(content);
}

void SaveConnection::Remember() {
    // Stamped before it is read, so that a write in between is read again at the next check. What cannot be read now is read then, and
    // taken for what the game left.
    const auto left = FileStamp::OfOpen(_descriptor.get());
    _digest = Digest();
    _left = _digest ? left : std::nullopt;
    // A fold that empties the log leaves its ends as they read now.
    if (_logDescriptor.get() >= 0) _logEnds = ReadLogEnds(FileStamp::OfOpen(_logDescriptor.get()));
}

} // namespace engine
