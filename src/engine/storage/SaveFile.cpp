#include "engine/storage/SaveFile.h"

#include "engine/base/Log.h"
#include "engine/storage/FileKind.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/storage/SaveLock.h"

#include <fmt/ranges.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace savedb;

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

SaveFile::SaveFile(fs::path file, Values& values) : _file(std::move(file)), _database(nullptr, nullptr) {
    std::error_code ignored;
    fs::create_directories(Folder(), ignored);
    _lock = std::make_unique<SaveLock>(Sibling(".lock"), _file);

    if (!_lock->isHeld()) {
        ReportOnce(_lock->problem());
    } else {
        try {
            values = Open();
            KeepCopy();
            Stamp();
        } catch (const InUse&) {
            throw;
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
        HoldAlone(database.get());
        Check(database.get());
        CheckOurs(database.get());
        Prepare(database.get());
        values = ReadAll(database.get());
        ProbeWrite(database.get());
    } catch (const SqlError& error) {
        if (error.code == SQLITE_BUSY) throw InUse(fmt::format("another copy of the game is using the save {}", _file.string()));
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
    if (_isLeftAlone) return false;
    if (_stamp && !_isTakenAway && !IsInPlace()) LetGo();
    if (!HoldLock()) return false;
    if (!_database && !Reconnect()) return false;
    Keys everything;
    if (_writesEverything)
        std::ranges::transform(values, std::inserter(everything, everything.end()), [](const auto& entry) { return entry.first; });
    const Keys& written = _writesEverything ? everything : keys;
    if (written.empty()) return true;
    try {
        Execute(_database.get(), "BEGIN");
        Statement put(_database.get(), "REPLACE INTO settings VALUES (?, ?)");
        Statement erase(_database.get(), "DELETE FROM settings WHERE key = ?");
        for (const std::string& key : written) {
            if (const auto found = values.find(key); found != values.end())
                std::visit([&](const auto& value) { put.Run(key, value); }, found->second);
            else
                erase.Run(key);
        }
        Execute(_database.get(), "COMMIT");
    } catch (const SqlError& error) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        ReportOnce(error.what());
        Stamp();
        // A connection that met a full or read-only disk may stay unable to write after the disk is mended.
        _database.reset();
        return false;
    }
    // A commit may have moved the log into the file.
    Stamp();
    for (const std::string& key : written) {
        if (const auto found = values.find(key); found != values.end())
            _onDisk.insert_or_assign(key, found->second);
        else
            _onDisk.erase(key);
    }
    _writesEverything = false;
    if (std::exchange(_isFailing, false)) Log::Info("progress is saved to {} again", _file.string());
    return true;
}

bool SaveFile::IsInPlace() const {
    return FileStamp::Of(_file) == _stamp;
}

void SaveFile::LetGo() {
    _isTakenAway = true;
    const auto now = FileStamp::Of(_file);
    const bool isWrittenOver = now && now->IsSameFile(*_stamp);
    std::error_code unknown;
    std::string how = "has been replaced";
    if (!fs::is_directory(Folder(), unknown))
        how = "has gone with its folder";
    else if (!now)
        how = "has been deleted";
    else if (isWrittenOver)
        how = "has been written by another program";
    Log::Warning("the save {} {} while the game ran", _file.string(), how);
    if (!_database) return;

    // SQLite would fold its log into a file that another program wrote, and remove the log by its name, which may be another's now.
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, isWrittenOver ? 1 : 0, nullptr);
    int persists = 1;
    sqlite3_file_control(_database.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &persists);
    _database.reset();
    // The log of the file that was taken away must not be read as that of whatever stands there now.
    const auto journal = FileStamp::Of(Sibling(JOURNALS[0]));
    if (journal && _journalStamp && journal->IsSameFile(*_journalStamp)) fs::remove(Sibling(JOURNALS[0]));
}

SaveFile::Values SaveFile::TakeBack() {
    std::string problem;
    Values found;
    const auto isThere = [&](std::string_view suffix) { return fs::exists(fs::symlink_status(Sibling(suffix))); };
    if (auto notAFile = NotAFileProblem())
        problem = std::move(*notAFile);
    else if (isThere("") || std::ranges::any_of(JOURNALS, isThere))
        try {
            found = OpenChecked();
        } catch (const Damage& damage) {
            problem = damage.what();
        }
    std::vector<std::string> asides;
    if (!_database) {
        if (problem.empty()) problem = "is missing";
        asides = SetAside();
        fs::remove(_file);
        found = OpenChecked();
    }
    _isTakenAway = false;
    if (!found.empty()) return found;
    if (asides.empty())
        Log::Info("all that was played is saved to {} anew", _file.string());
    else
        Log::Warning("the save {} {}; kept aside as {}, and all that was played is saved there anew", _file.string(), problem,
                     fmt::join(asides, " and "));
    _onDisk.clear();
    _writesEverything = true;
    return found;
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
    try {
        // It may have changed, or been mended, or come back, since it was last open: it is opened as at a start.
        if ((_isTakenAway ? TakeBack() : Open()) == _onDisk) {
            Stamp();
            return true;
        }
    } catch (const std::exception&) {
        _database.reset();
        return false;
    }
    LeaveAlone();
    return false;
}

void SaveFile::LeaveAlone() {
    _database.reset();
    _isLeftAlone = true;
    Log::Warning("the save {} holds another game than the one being played; it is left as it is, and nothing more is saved until "
                 "the game starts again",
                 _file.string());
}

bool SaveFile::HoldLock() {
    if (_lock->isHeld()) return true;
    std::error_code error;
    fs::create_directories(Folder(), error);
    if (error) {
        ReportOnce(fmt::format("its folder {} cannot be made: {}", Folder().string(), error.message()));
        return false;
    }
    try {
        auto lock = std::make_unique<SaveLock>(Sibling(".lock"), _file);
        if (!lock->isHeld()) {
            ReportOnce(lock->problem());
            return false;
        }
        if (_lock->wasHeld()) Log::Warning("the lock {} was taken away while the game ran, and is taken again", Sibling(".lock").string());
        _lock = std::move(lock);
        return true;
    } catch (const std::exception& error) {
        ReportOnce(fmt::format("{}, and this copy saves nothing while it does", error.what()));
        return false;
    }
}

void SaveFile::Stamp() {
    _stamp = FileStamp::Of(_file);
    _journalStamp = FileStamp::Of(Sibling(JOURNALS[0]));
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
