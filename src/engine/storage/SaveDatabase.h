#pragma once

#include "engine/storage/Settings.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// The SQLite side of the save: connections, statements, and the checks that tell a sound save from a damaged one.
namespace engine::savedb {

using Values = std::map<std::string, Settings::Value, std::less<>>;
using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

struct SqlError : std::runtime_error {
    explicit SqlError(int result);

    /// The content is at fault, not the disk. A plain error means that the table is not ours.
    bool isDamage() const;

    /// The primary result code.
    int code;
};

/// A file that is not to be trusted with the player's progress, for a reason that lies in the file and not in the disk.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Another process has the file open, which only another copy of the game, or a program that reads it, can be.
struct InUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `SqlError` for anything but success.
int Checked(int result);
Connection Connect(const std::filesystem::path& file, int flags);
/// Reads the file as it is: SQLite is told that it needs neither locks nor a journal for it.
Connection ConnectUnchanging(const std::filesystem::path& file);
void Execute(sqlite3* database, const char* sql);

class Statement {
public:
    Statement(sqlite3* database, const char* sql);
    Statement(const Statement&) = delete;
    ~Statement();

    template <class... Args>
    void Run(const Args&... args) {
        int index = 0;
        (Bind(++index, args), ...);
        NextRow();
        Reset();
    }

    bool NextRow();
    std::string Text(int column) const;
    /// Empty for anything that the store would not have written.
    std::optional<Settings::Value> Value(int column) const;

private:
    void Bind(int index, int value);
    void Bind(int index, float value);
    void Bind(int index, const std::string& text);
    void Reset();

    sqlite3_stmt* _statement = nullptr;
};

Values ReadAll(sqlite3* database);
/// SQLite's own check of every page, which finds much that reading does not: a page that a cut or a flipped bit left in pieces reads
/// as if its keys had never been there. Throws `Damage`.
void Check(sqlite3* database);
/// Another program's database would otherwise be taken for a new game, and the game's table added to it. An empty one is a new game.
void CheckOurs(sqlite3* database);
/// Keeps the file to this connection from its first read on. The write-ahead log then keeps its index in this process's memory
/// rather than in shared memory, which some file systems cannot map, and no other process can open the file while it is held.
void HoldAlone(sqlite3* database);
/// The write-ahead log and the game's table.
void Prepare(sqlite3* database);
/// A file whose header claims a newer SQLite opens as if it could be written, and refuses the first write.
void ProbeWrite(sqlite3* database);
/// SQLite writes whole pages, and reads what a cut took from the last as zeros, which no check of its own can tell from a value.
/// Pages in the journal stand in for those of the file, which may then be caught in the middle of a checkpoint. Throws `Damage`.
void CheckWholePages(const std::filesystem::path& file, bool isJournalled);

} // namespace engine::savedb
