#include "engine/storage/SaveFile.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct SqlError : std::runtime_error {
    explicit SqlError(int result) : std::runtime_error(sqlite3_errstr(result)), code(result & 0xFF) {}

    /// The content is at fault, not the disk. A plain error means that the table is not ours.
    bool isDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }

    int code;
};

int Checked(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SqlError(result);
    return result;
}

auto Connect(const fs::path& file, int flags) {
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(raw, &sqlite3_close);
    Checked(result);
    return database;
}

/// Tells SQLite that it needs neither locks nor a journal to read the file.
std::string UnchangingFileUri(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) uri += fmt::format("%{:02X}", c);
    return uri + "?immutable=1";
}

void Execute(sqlite3* database, const char* sql) {
    Checked(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) { Checked(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr)); }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    template <class... Args>
    void Run(const Args&... args) {
        int index = 0;
        (Bind(++index, args), ...);
        NextRow();
        sqlite3_reset(_statement);
    }

    bool NextRow() { return Checked(sqlite3_step(_statement)) == SQLITE_ROW; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : "";
    }

    /// Empty for anything that the store would not have written.
    std::optional<Settings::Value> Value(int column) const {
        const int type = sqlite3_column_type(_statement, column);
        if (type == SQLITE_TEXT) return Text(column);
        const double number = sqlite3_column_double(_statement, column);
        if (type == SQLITE_INTEGER && number >= INT32_MIN && number <= INT32_MAX) return static_cast<int>(number);
        if (type == SQLITE_FLOAT && std::abs(number) <= FLT_MAX) return static_cast<float>(number);
        return std::nullopt;
    }

private:
    void Bind(int index, int value) { sqlite3_bind_int(_statement, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(_statement, index, value); }
    void Bind(int index, const std::string& text) {
        sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3_stmt* _statement = nullptr;
};

SaveFile::Values ReadAll(sqlite3* database) {
    SaveFile::Values values;
    Statement rows(database, "SELECT key, value FROM settings");
    while (rows.NextRow())
        if (auto value = rows.Value(1)) values[rows.Text(0)] = std::move(*value);
    return values;
}

} // namespace

/// Held for as long as the save is open; the system lets go of it however the process ends.
class SaveFile::Lock {
public:
    explicit Lock(const fs::path& file) : _descriptor(open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) {}
    Lock(const Lock&) = delete;
    ~Lock() { close(_descriptor); }

    bool TakenByAnother() const { return _descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; }

private:
    int _descriptor;
};

SaveFile::SaveFile(fs::path file, Values& values) : _file(std::move(file)), _database(nullptr, nullptr) {
    std::error_code ignored;
    fs::create_directories(_file.parent_path(), ignored);
    _lock = std::make_unique<Lock>(Sibling(".lock"));
    if (_lock->TakenByAnother()) throw std::runtime_error(fmt::format("another copy of the game is using the save {}", _file.string()));

    try {
        try {
            // SQLite would take a file that has lost all of its content for a new one, which would then replace the good copy.
            const bool wasEmptied = fs::file_size(_file, ignored) == 0 && fs::exists(Sibling(".good"));
            values = wasEmptied ? Recover() : OpenAndRead();
        } catch (const SqlError& error) {
            if (!error.isDamage()) throw;
            values = Recover();
        }
        KeepCopy();
    } catch (const std::exception& error) {
        ReportOnce(error.what());
    }
    if (_database) return;

    // A disk that takes no writes may still give the save.
    try {
        values = ReadAll(Connect(UnchangingFileUri(_file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get());
    } catch (const SqlError&) {
    }
}

SaveFile::~SaveFile() = default;

SaveFile::Values SaveFile::OpenAndRead() {
    Connection database = Connect(_file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Execute(database.get(), "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    Values values = ReadAll(database.get());
    _database = std::move(database);
    return values;
}

SaveFile::Values SaveFile::Recover() {
    for (bool useCopy = fs::exists(Sibling(".good"));; useCopy = false) {
        std::string suffix = ".damaged";
        for (int number = 2; fs::exists(Sibling(suffix)); ++number) suffix = fmt::format(".damaged{}", number);
        // The damaged file stays until it is replaced in one step, so that a kill just here leads to the same recovery.
        fs::copy_file(_file, Sibling(suffix));
        for (const char* part : {"-wal", "-shm"})
            if (fs::exists(Sibling(part))) fs::rename(Sibling(part), Sibling(suffix + part));
        Log::Warning("the save could not be read and was moved to {}; going on from {}", Sibling(suffix).string(),
                     useCopy ? "the copy of the last good start" : "a new one");

        if (useCopy)
            fs::rename(Sibling(".good"), _file);
        else
            fs::remove(_file);
        try {
            return OpenAndRead();
        } catch (const SqlError& error) {
            if (!useCopy || !error.isDamage()) throw;
        }
    }
}

void SaveFile::KeepCopy() {
    const fs::path fresh = Sibling(".good.new");
    fs::remove(fresh);
    Statement(_database.get(), "VACUUM INTO ?").Run(fresh.string());
    fs::rename(fresh, Sibling(".good"));
}

bool SaveFile::Write(const Values& values, const Keys& keys) {
    if (!_database && !Reconnect()) return false;
    try {
        Execute(_database.get(), "BEGIN");
        Statement put(_database.get(), "REPLACE INTO settings VALUES (?, ?)");
        Statement erase(_database.get(), "DELETE FROM settings WHERE key = ?");
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end())
                std::visit([&](const auto& value) { put.Run(key, value); }, found->second);
            else
                erase.Run(key);
        }
        Execute(_database.get(), "COMMIT");
        return true;
    } catch (const SqlError& error) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        ReportOnce(error.what());
        // A connection that met a full or read-only disk may stay unable to write after the disk is mended.
        _database.reset();
        return false;
    }
}

bool SaveFile::Reconnect() {
    try {
        // What is in memory came from the file, or the file could not be read; either way it stands.
        OpenAndRead();
        return true;
    } catch (const SqlError&) {
        return false;
    }
}

void SaveFile::ReportOnce(std::string_view problem) {
    if (!std::exchange(_reported, true)) Log::Error("progress cannot be saved to {}: {}", _file.string(), problem);
}

fs::path SaveFile::Sibling(std::string_view suffix) const {
    return fs::path(_file) += suffix;
}

} // namespace engine
