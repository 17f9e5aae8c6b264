#include "engine/storage/SaveFile.h"

#include "engine/base/Log.h"
#include "engine/storage/FileKind.h"

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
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

std::string NotAFileMessage(const fs::path& path, std::string_view kind) {
    return fmt::format("{} is {}, not a file", path.string(), kind);
}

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
    if (const auto kind = NotAFile(file)) throw std::runtime_error(NotAFileMessage(file, *kind));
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

/// Another program's database would otherwise be taken for a new game, and the game's table added to it. An empty one is a new game.
void CheckOurs(sqlite3* database) {
    Statement foreign(database, "SELECT EXISTS (SELECT 1 FROM sqlite_schema WHERE type = 'table') AND"
                                " NOT EXISTS (SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'settings')");
    foreign.NextRow();
    if (foreign.Text(0) == "1") throw Damage("holds another program's tables, not the game's settings");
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

bool HasContent(const fs::path& file) {
    std::error_code missing;
    return !NotAFile(file) && fs::file_size(file, missing) > 0 && !missing;
}

/// Copies a file that is known to be one. What a failure left of the copy goes, so that it is never taken for the file.
void CopyWhole(const fs::path& from, const fs::path& to) {
    try {
        fs::copy_file(from, to);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        fs::remove(to, ignored);
        throw;
    }
}

} // namespace

/// Held for as long as the save is open; the system lets go of it however the process ends. Without it the save is not written.
class SaveFile::Lock {
public:
    /// Throws when another process holds it.
    Lock(const fs::path& file, const fs::path& save) {
        if (const auto kind = NotAFile(file)) {
            _problem = NotAFileMessage(file, *kind);
            return;
        }
        // Not waiting, should a FIFO have taken the file's place since.
        _descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
        if (_descriptor < 0) {
            _problem = fmt::format("its lock {} cannot be opened: {}", file.string(), std::strerror(errno));
            return;
        }
        struct stat status {};
        if (fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            _problem = fmt::format("{} is not a file", file.string());
            close(std::exchange(_descriptor, -1));
            return;
        }
        // A file system without locks leaves the save to a single copy of the game, as it always has.
        if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(_descriptor);
            throw std::runtime_error(fmt::format("another copy of the game is using the save {}", save.string()));
        }
    }
    Lock(const Lock&) = delete;
    ~Lock() {
        if (_descriptor >= 0) close(_descriptor);
    }

    bool isHeld() const { return _descriptor >= 0; }
    /// Why it is not held.
    const std::string& problem() const { return _problem; }

private:
    int _descriptor = -1;
    std::string _problem;
};

SaveFile::SaveFile(fs::path file, Values& values) : _file(std::move(file)), _database(nullptr, nullptr) {
    std::error_code ignored;
    fs::create_directories(Folder(), ignored);
    _lock = std::make_unique<Lock>(Sibling(".lock"), _file);

    if (!_lock->isHeld()) {
        ReportOnce(_lock->problem());
    } else {
        try {
            values = Open();
            KeepCopy();
        } catch (const std::exception& error) {
            ReportOnce(error.what());
        }
    }
    if (!_database) values = ReadAsItIs();
    _onDisk = values;
    _hasStarted = true;
}

SaveFile::~SaveFile() = default;

SaveFile::Values SaveFile::Open() {
    if (auto problem = NotAFileProblem()) return Recover(*problem);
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
    CheckWholePages(_file, HasContent(Sibling(JOURNALS[0])));
    Connection database = Connect(_file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, hadJournal ? 1 : 0, nullptr);
    Values values;
    try {
        Check(database.get());
        CheckOurs(database.get());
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
    std::vector<std::string> passedOver;
    std::string goesOn = _hasStarted ? "a new game takes its place" : "the game begins anew";
    Values values;
    for (const Copy& copy : COPIES) {
        const fs::path place = Sibling(copy.suffix);
        if (const auto kind = NotAFile(place)) {
            passedOver.push_back(NotAFileMessage(place, *kind));
            continue;
        }
        if (!fs::exists(place)) continue;
        // The file set aside was copied, and stays until it is replaced in one step, so that a kill just here leads to the same recovery.
        fs::rename(place, _file);
        try {
            values = OpenChecked();
            goesOn = _hasStarted ? fmt::format("{} takes its place", copy.name) : fmt::format("the game goes on from {}", copy.name);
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
    const std::string passed = passedOver.empty() ? "" : fmt::format(" ({}, and was passed over)", fmt::join(passedOver, "; "));
    Log::Warning("the save {} {}; {}{}{}", _file.string(), problem, where, goesOn, passed);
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
    // What is not a file is never copied, since that would open it; it goes aside as it is.
    if (NotAFile(_file)) {
        fs::rename(_file, Sibling(suffix));
        asides.push_back(Sibling(suffix).string());
    } else if (fs::exists(_file)) {
        CopyWhole(_file, Sibling(suffix));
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
    // A copy's name that holds something else is left to it, and the copies are kept under the names that are left.
    std::vector<fs::path> places;
    for (const Copy& copy : COPIES) {
        const fs::path place = Sibling(copy.suffix);
        if (const auto kind = NotAFile(place))
            Log::Warning("{}, so no copy of the save is kept there", NotAFileMessage(place, *kind));
        else
            places.push_back(place);
    }
    if (places.empty()) return;
    const fs::path fresh = Sibling(".good.new");
    fs::remove(fresh);
    // This writes the copy through to the disk before it is renamed.
    Statement(_database.get(), "VACUUM INTO ?").Run(fresh.string());
    for (std::size_t older = places.size() - 1; older > 0; --older)
        if (fs::exists(places[older - 1])) fs::rename(places[older - 1], places[older]);
    fs::rename(fresh, places[0]);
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
    } catch (const SqlError& error) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        ReportOnce(error.what());
        // A connection that met a full or read-only disk may stay unable to write after the disk is mended.
        _database.reset();
        return false;
    }
    for (const std::string& key : keys) {
        if (const auto found = values.find(key); found != values.end())
            _onDisk.insert_or_assign(key, found->second);
        else
            _onDisk.erase(key);
    }
    if (std::exchange(_isFailing, false)) Log::Info("progress is saved to {} again", _file.string());
    return true;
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

SaveFile::Values SaveFile::ReadAsItIs() {
    struct Place {
        fs::path file;
        const char* name;
    };
    std::vector<Place> places = {{_file, "the save as it is"}};
    for (const Copy& copy : COPIES) places.push_back({Sibling(copy.suffix), copy.name});

    bool isAnythingThere = false;
    for (const Place& place : places) {
        std::error_code unknown;
        isAnythingThere = isAnythingThere || fs::exists(place.file, unknown) || unknown;
        if (NotAFile(place.file)) continue;
        try {
            CheckWholePages(place.file, place.file == _file && HasContent(Sibling(JOURNALS[0])));
            const Connection database = ConnectUnchanging(place.file);
            Check(database.get());
            CheckOurs(database.get());
            Values values = ReadAll(database.get());
            if (place.file != _file)
                Log::Warning("the game goes on from {}, {}, and writes nothing over the save until it can be opened", place.name,
                             place.file.string());
            return values;
        } catch (const std::exception&) {
        }
    }
    if (isAnythingThere)
        Log::Warning("nothing of the save {} can be read, so the game begins anew, and writes nothing over the save until it can be opened",
                     _file.string());
    return {};
}

bool SaveFile::Reconnect() {
    if (_isLeftAlone) return false;
    try {
        if (!_lock->isHeld()) _lock = std::make_unique<Lock>(Sibling(".lock"), _file);
        if (!_lock->isHeld()) return false;
        // It may have changed, or been mended, or come back, since it was last open: it is opened as at a start.
        if (Open() == _onDisk) return true;
    } catch (const std::exception&) {
        _database.reset();
        return false;
    }
    _database.reset();
    _isLeftAlone = true;
    Log::Warning("the save {} can be opened again, but holds another game than the one being played; it is left as it is, and "
                 "nothing more is saved until the game starts again",
                 _file.string());
    return false;
}

std::optional<std::string> SaveFile::NotAFileProblem() const {
    if (const auto kind = NotAFile(_file)) return fmt::format("is {}, not a file", *kind);
    for (const char* journal : JOURNALS)
        if (const auto kind = NotAFile(Sibling(journal))) return fmt::format("has {} in the place of its journal {}", *kind, journal);
    return std::nullopt;
}

void SaveFile::ReportOnce(std::string_view problem) {
    _isFailing = true;
    if (!std::exchange(_reported, true)) Log::Error("progress cannot be saved to {}: {}", _file.string(), problem);
}

fs::path SaveFile::Sibling(std::string_view suffix) const {
    return fs::path(_file) += suffix;
}

fs::path SaveFile::Folder() const {
    return _file.has_parent_path() ? _file.parent_path() : fs::path(".");
}

} // namespace engine
