#include "engine/storage/SaveFile.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <iterator>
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

/// A file that is not to be trusted with the player's progress, for a reason that lies in the file and not in the disk.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The header of an SQLite file. SQLite takes a file shorter than that for a new one.
constexpr std::uintmax_t HEADER_SIZE = 100;

/// What lies beside the file while it is open, or after the process that had it open was killed; the write-ahead log first.
constexpr const char* JOURNALS[] = {"-wal", "-shm", "-journal"};

struct Copy {
    const char* suffix;
    const char* name;
};

/// The copies kept from the last two good starts, the newer first.
constexpr Copy COPIES[] = {{".good", "the copy of the last good start"}, {".good2", "the copy of the start before it"}};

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

/// Reads the file as it is: SQLite is told that it needs neither locks nor a journal for it.
auto ConnectUnchanging(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) uri += fmt::format("%{:02X}", c);
    return Connect(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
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
    while (rows.NextRow()) {
        if (auto value = rows.Value(1))
            values[rows.Text(0)] = std::move(*value);
        else
            Log::Warning("the saved {} is of a type or size that the store never writes, and reads as absent", rows.Text(0));
    }
    return values;
}

/// SQLite's own check of every page, which finds much that reading does not: a page that a cut or a flipped bit left in pieces reads
/// as if its keys had never been there.
void Check(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check(1)");
    check.NextRow();
    std::string verdict = check.Text(0);
    if (verdict == "ok") return;
    std::ranges::replace(verdict, '\n', ' ');
    throw Damage(fmt::format("failed its check ({})", verdict));
}

void Prepare(sqlite3* database) {
    Execute(database, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                      "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

/// A file whose header claims a newer SQLite opens as if it could be written, and refuses the first write.
void ProbeWrite(sqlite3* database) {
    Execute(database, "BEGIN; DELETE FROM settings WHERE 0");
    Execute(database, "ROLLBACK");
}

/// The size of the file's pages that its header gives, or 0 when it gives none that SQLite would take.
std::uintmax_t PageSize(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::array<unsigned char, 18> start{};
    if (!stream.read(reinterpret_cast<char*>(start.data()), start.size())) return 0;
    const std::uintmax_t size = start[16] == 0 && start[17] == 1 ? 65'536 : start[16] << 8 | start[17];
    return std::has_single_bit(size) && size >= 512 ? size : 0;
}

/// SQLite writes whole pages, and reads what a cut took from the last as zeros, which no check of its own can tell from a value.
/// Pages in the journal stand in for those of the file, which may then be caught in the middle of a checkpoint.
void CheckWholePages(const fs::path& file, bool isJournalled) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    const std::uintmax_t page = missing || isJournalled ? 0 : PageSize(file);
    if (page > 0 && size % page != 0) throw Damage(fmt::format("is cut short inside a page, at {} bytes", size));
}

bool TakesFiles(const fs::path& folder) {
    return access(folder.c_str(), W_OK) == 0;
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
    fs::create_directories(Folder(), ignored);
    _lock = std::make_unique<Lock>(Sibling(".lock"));
    if (_lock->TakenByAnother()) throw std::runtime_error(fmt::format("another copy of the game is using the save {}", _file.string()));

    try {
        values = Open();
        KeepCopy();
    } catch (const std::exception& error) {
        ReportOnce(error.what());
    }
    if (_database) return;

    // A disk that takes no writes may still give the save.
    try {
        values = Peek(_file);
    } catch (const SqlError&) {
    }
}

SaveFile::~SaveFile() = default;

SaveFile::Values SaveFile::Open() {
    const bool isThere = fs::exists(fs::status(_file));
    // SQLite would take a save that has gone, or lost all but the start of its header, for a new game, which would then replace the
    // kept copy.
    if (!isThere || fs::file_size(_file) < HEADER_SIZE) {
        const auto there = [&](std::string_view suffix) { return fs::exists(Sibling(suffix)); };
        const bool isFirstStart = std::ranges::none_of(COPIES, there, &Copy::suffix) && std::ranges::none_of(JOURNALS, there);
        if (!isFirstStart) return Recover(isThere ? fmt::format("is cut short to {} bytes", fs::file_size(_file)) : "is missing");
    }
    try {
        return OpenChecked();
    } catch (const Damage& damage) {
        return Recover(damage.what());
    }
}

SaveFile::Values SaveFile::OpenChecked() {
    // A journal that a killed game left must go aside with the file as it is, not be folded into it on closing. One that only
    // the check made is empty, and closing removes it.
    const bool hadJournal = fs::exists(Sibling(JOURNALS[0]));
    CheckWholePages(_file, hadJournal && fs::file_size(Sibling(JOURNALS[0])) > 0);
    Connection database = Connect(_file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, hadJournal ? 1 : 0, nullptr);
    Values values;
    try {
        Check(database.get());
        Prepare(database.get());
        values = ReadAll(database.get());
        ProbeWrite(database.get());
    } catch (const SqlError& error) {
        if (error.isDamage()) throw Damage(error.what());
        if (error.code == SQLITE_READONLY && TakesFiles(Folder())) throw Damage("cannot be written, though its folder can");
        throw;
    }
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    _database = std::move(database);
    return values;
}

SaveFile::Values SaveFile::Recover(const std::string& problem) {
    std::vector<std::string> asides = SetAside();
    std::string goesOn = "the game begins anew";
    Values values;
    for (const Copy& copy : COPIES) {
        if (!fs::exists(Sibling(copy.suffix))) continue;
        // The file set aside was copied, and stays until it is replaced in one step, so that a kill just here leads to the same recovery.
        fs::rename(Sibling(copy.suffix), _file);
        try {
            values = OpenChecked();
            goesOn = fmt::format("the game goes on from {}", copy.name);
            break;
        } catch (const Damage&) {
            std::ranges::move(SetAside(), std::back_inserter(asides));
        }
    }
    if (!_database) {
        fs::remove(_file);
        values = OpenChecked();
    }
    const std::string where = asides.empty() ? "" : fmt::format("kept aside as {}, and ", fmt::join(asides, " and "));
    Log::Warning("the save {} {}; {}{}", _file.string(), problem, where, goesOn);
    return values;
}

std::vector<std::string> SaveFile::SetAside() {
    // A name is taken by any part of what was set aside under it: a journal can go aside without its file.
    const auto isTaken = [&](const std::string& suffix) {
        return fs::exists(Sibling(suffix)) ||
               std::ranges::any_of(JOURNALS, [&](const char* journal) { return fs::exists(Sibling(suffix + journal)); });
    };
    std::string suffix = ".damaged";
    for (int number = 2; isTaken(suffix); ++number) suffix = fmt::format(".damaged{}", number);
    std::vector<std::string> asides;
    if (fs::exists(_file)) {
        fs::copy_file(_file, Sibling(suffix));
        asides.push_back(Sibling(suffix).string());
    }
    for (const char* journal : JOURNALS)
        if (fs::exists(Sibling(journal))) {
            fs::rename(Sibling(journal), Sibling(suffix + journal));
            asides.push_back(Sibling(suffix + journal).string());
        }
    return asides;
}

void SaveFile::KeepCopy() {
    const fs::path fresh = Sibling(".good.new");
    fs::remove(fresh);
    // This writes the copy through to the disk before it is renamed.
    Statement(_database.get(), "VACUUM INTO ?").Run(fresh.string());
    if (fs::exists(Sibling(COPIES[0].suffix))) fs::rename(Sibling(COPIES[0].suffix), Sibling(COPIES[1].suffix));
    fs::rename(fresh, Sibling(COPIES[0].suffix));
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

SaveFile::Values SaveFile::Peek(const fs::path& file) {
    return ReadAll(ConnectUnchanging(file).get());
}

std::string SaveFile::Verdict(const fs::path& file) {
    try {
        Check(ConnectUnchanging(file).get());
        return "ok";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

bool SaveFile::Reconnect() {
    try {
        // What is in memory came from the file, or the file could not be read; either way it stands.
        Connection database = Connect(_file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        Prepare(database.get());
        _database = std::move(database);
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

fs::path SaveFile::Folder() const {
    return _file.has_parent_path() ? _file.parent_path() : fs::path(".");
}

} // namespace engine
