#pragma once

#include "engine/storage/FileStamp.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>

struct sqlite3;

namespace engine {

/// What stands at the path of an open save, against the file that the game has open.
enum class Standing {
    /// The same file, holding what the game last left in it, whatever its times, mode, owner, links or attributes say.
    Mine,
    /// The path or the file cannot be looked at just now, as when its folder cannot be read: nothing is known to have been taken.
    OutOfSight,
    /// Something else stands there, or nothing.
    Taken,
    /// The same file, but another program wrote into it.
    Rewritten,
    /// The save is the game's own, but its write-ahead log is no longer the one at its path.
    LogTaken,
    /// The log is the one that SQLite writes, but another program wrote into it, so that what it holds can no longer be trusted.
    LogRewritten,
    /// The save and its log are the game's own, but a start would look for the log elsewhere, beside the save that a link at its path,
    /// or in its folders, now leads to.
    LogElsewhere,
};

/// A connection to the save, with descriptors of its own of the file and of its log, that tell whether those at their paths are still
/// the ones that SQLite writes. They outlive the connection: closing any descriptor of a file lets go of this process's locks on it,
/// which SQLite holds on the save for as long as it has it open.
class SaveConnection {
public:
    /// Opens the file for reading and writing, or makes it. Throws `SqlError` when SQLite cannot, and `std::runtime_error` when the
    /// file at the path changed while it was being opened.
    explicit SaveConnection(std::filesystem::path file);
    SaveConnection(const SaveConnection&) = delete;
    SaveConnection& operator=(const SaveConnection&) = delete;
    ~SaveConnection();

    sqlite3* get() const { return _database.get(); }
    /// What the file held when the game last knew, as a digest of all of it; none when it could not be read.
    std::optional<std::size_t> digest() const { return _digest; }
    /// Where its write-ahead log is, once settled.
    const std::filesystem::path& log() const { return _log; }

    /// Once SQLite has read the file and made its log: takes note of the log, and of what the file holds.
    void Settle();
    Standing Check();
    /// Whether the log at its path is still the one that SQLite writes.
    bool IsLogInPlace() const;
    /// The errno of the last check that found the path out of sight.
    int unseenReason() const { return _unseenReason; }
    /// After a commit: folds the log into the file once it has grown long, as SQLite would on its own.
    void FoldIfLong();
    /// Folds the whole log into the file, and empties the log. Throws `SqlError` when it cannot.
    void Fold();
    /// Closes the connection without removing anything by its name, which may stand for another file by now; `fold` lets SQLite
    /// fold its log into the file first.
    void Close(bool fold);

private:
    class Descriptor {
    public:
        explicit Descriptor(int descriptor = -1) : _descriptor(descriptor) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(Descriptor&& other) noexcept;
        ~Descriptor();
        int get() const { return _descriptor; }

    private:
        int _descriptor;
    };

    /// What SQLite last wrote at the ends of its log: its header, with the salts, and the header of its last frame, with the checksum
    /// of all frames up to it. Another program that writes the log changes them, and a touch never does.
    struct LogEnds {
        off_t size = -1;
        std::array<unsigned char, 32> header{};
        std::array<unsigned char, 24> lastFrame{};
        bool operator==(const LogEnds&) const = default;
    };

    static int NoteLog(void* connection, sqlite3* database, const char* name, int pages);
    /// Those of the log, of which `held` is the stamp.
    LogEnds ReadLogEnds(const std::optional<FileStamp>& held) const;
    /// Whether a start would find the log where this connection keeps it; `itself` is the path's stamp, none for a link.
    bool IsLogWhereLooked(const std::optional<FileStamp>& itself);
    /// What the file holds, as a digest of all of it; none when it cannot be read.
    std::optional<std::size_t> Digest() const;
    /// Takes note of what the file holds now, after the game may have written it.
    void Remember();

    std::filesystem::path _file;
    std::filesystem::path _log;
    // Declared before the connection, so that they close after it.
    Descriptor _descriptor;
    Descriptor _logDescriptor;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    /// The file's stamp when the game last knew what it held, which spares reading it while the stamp stays.
    std::optional<FileStamp> _left;
    std::optional<std::size_t> _digest;
    /// As `_logFrames`, but none once the log is folded, until the next commit.
    int _logPages = 0;
    /// Those that the log holds since it last began anew, as at the last commit.
    int _logFrames = 0;
    LogEnds _logEnds;
    /// What the path and its folder were when a start was last known to look for the log where it is, which spares resolving the
    /// path's links while they stay; none for a path that is a link, which is resolved at each check.
    std::optional<FileStamp> _pathItself;
    std::optional<FileStamp> _folder;
    int _unseenReason = 0;
};

} // namespace engine
