#include "engine/storage/SaveFile.h"

#include "engine/base/Log.h"
#include "engine/storage/FileKind.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/storage/SaveFileParts.h"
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
using namespace savefile;

/// The header of an SQLite file. SQLite takes a file shorter than that for a new one.
constexpr std::uintmax_t HEADER_SIZE = 100;

bool TakesFiles(const fs::path& folder) {
    return access(folder.c_str(), W_OK) == 0;
}

} // namespace

SaveFile::SaveFile(fs::path file, Values& values) : _file(std::move(file)) {
    std::error_code ignored;
    fs::create_directories(Folder(), ignored);
    _lock = std::make_unique<SaveLock>(Sibling(".lock"), _file);

    if (!_lock->isHeld()) {
        ReportOnce(_lock->problem());
    } else {
        try {
            values = Open();
        } catch (const InUse&) {
            throw;
        } catch (const std::exception& error) {
            ReportOnce(error.what());
        }
        if (_save) KeepCopy();
    }
    if (!_save) values = ReadAsItIs();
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
    auto save = std::make_unique<SaveConnection>(_file);
    sqlite3* database = save->get();
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, hadJournal ? 1 : 0, nullptr);
    Values values;
    try {
        HoldAlone(database);
        Check(database);
        CheckOurs(database);
        Prepare(database);
        values = ReadAll(database);
        ProbeWrite(database);
    } catch (const SqlError& error) {
        if (error.code == SQLITE_BUSY)
            throw InUse(fmt::format("another program or another copy of the game is using the save {}", _file.string()));
        if (error.isDamage()) throw Damage(error.what());
        if (error.code == SQLITE_READONLY && TakesFiles(Folder())) throw Damage("cannot be written, though its folder can");
        throw;
    }
    save->Settle();
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    _save = std::move(save);
    return values;
}

bool SaveFile::Write(const Values& values, const Keys& keys) {
    if (!IsWritable() || !Commit(values, keys)) return false;
    // A save taken in the middle of the write is taken back at once, and not only at the next write, which a kill may forestall.
    if (_save->Check() == Standing::Mine) return true;
    return IsWritable() && Commit(values, keys);
}

bool SaveFile::Commit(const Values& values, const Keys& keys) {
    Keys everything;
    const auto addKeys = [&everything](const Values& held) {
        std::ranges::transform(held, std::inserter(everything, everything.end()), [](const auto& entry) { return entry.first; });
    };
    if (_writesEverything) {
        addKeys(values);
        addKeys(_onDisk);
    }
    const Keys& written = _writesEverything ? everything : keys;
    if (written.empty()) return true;
    sqlite3* database = _save->get();
    const auto transaction = [&] {
        try {
            Execute(database, "BEGIN");
            Statement put(database, "REPLACE INTO settings VALUES (?, ?)");
            Statement erase(database, "DELETE FROM settings WHERE key = ?");
            for (const std::string& key : written) {
                if (const auto found = values.find(key); found != values.end())
                    std::visit([&](const auto& value) { put.Run(key, value); }, found->second);
                else
                    erase.Run(key);
            }
            Execute(database, "COMMIT");
        } catch (const SqlError&) {
            sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    };
    try {
        try {
            transaction();
        } catch (const SqlError& error) {
            if (error.code != SQLITE_FULL) throw;
            // On a disk that is nearly full the log may hold the room that the save needs: folded into it, it gives that room back.
            _save->Fold();
            transaction();
        }
    } catch (const SqlError& error) {
        ReportOnce(error.what());
        // A connection that met a full or read-only disk may stay unable to write after the disk is mended.
        _save.reset();
        return false;
    }
    _save->FoldIfLong();
    for (const std::string& key : written) {
        if (const auto found = values.find(key); found != values.end())
            _onDisk.insert_or_assign(key, found->second);
        else
            _onDisk.erase(key);
    }
    // Said once it is done, which a full disk may put off.
    if (std::exchange(_writesEverything, false)) Log::Info("all that was played is saved to {} anew", _file.string());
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

std::optional<std::string> SaveFile::NotAFileProblem() const {
    if (const auto kind = NotAFile(_file)) return fmt::format("is {}, not a file", *kind);
    for (const char* journal : JOURNALS)
        if (const auto kind = NotAFile(Sibling(journal))) return fmt::format("has {} in the place of its journal {}", *kind, journal);
    return std::nullopt;
}

void SaveFile::ReportOnce(std::string_view problem) {
    if (!std::exchange(_isFailing, true)) Log::Error("progress cannot be saved to {}: {}", _file.string(), problem);
}

fs::path SaveFile::Sibling(std::string_view suffix) const {
    return fs::path(_file) += suffix;
}

fs::path SaveFile::Folder() const {
    return _file.has_parent_path() ? _file.parent_path() : fs::path(".");
}

} // namespace engine
