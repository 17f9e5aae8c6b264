#include "engine/base/Log.h"
#include "engine/storage/FileKind.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveFileParts.h"
#include "engine/storage/SaveLock.h"

#include <fmt/ranges.h>
#include <sqlite3.h>

#include <algorithm>
#include <iterator>

// A save that was taken from under the game, or could not be written, and how it is taken back.
namespace engine {

namespace fs = std::filesystem;
using namespace savedb;
using namespace savefile;

bool SaveFile::IsInPlace() const {
    return FileStamp::Of(_file) == _stamp;
}

void SaveFile::LetGo() {
    _isTakenAway = true;
    const auto now = FileStamp::Of(_file);
    const bool isWrittenOver = now && _stamp && now->IsSameFile(*_stamp);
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

} // namespace engine
