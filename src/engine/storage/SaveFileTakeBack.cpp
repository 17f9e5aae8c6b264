#include "engine/base/Log.h"
#include "engine/storage/FileKind.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveFileParts.h"
#include "engine/storage/SaveLock.h"

#include <fmt/ranges.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <iterator>

// A save that was taken from under the game, or could not be written, and how it is taken back.
namespace engine {

namespace fs = std::filesystem;
using namespace savedb;
using namespace savefile;

bool SaveFile::IsWritable() {
    if (_isLeftAlone) return false;
    if (_save) {
        switch (const Standing standing = _save->Check()) {
        case Standing::Mine: break;
        case Standing::OutOfSight:
            // It may well be the game's own still, and written once it can be looked at again.
            ReportOnce(fmt::format("it cannot be read ({})", std::strerror(_save->unseenReason())));
            return false;
        case Standing::LogTaken:
            if (!FoldTakenLog()) return false;
            break;
        case Standing::LogRewritten:
            if (!DropRewrittenLog()) return false;
            break;
        case Standing::LogElsewhere:
            if (!FollowMovedSave()) return false;
            break;
        case Standing::Taken:
        case Standing::Rewritten: LetGo(standing); break;
        }
    }
    if (!HoldLock()) return false;
    return _save || Reconnect();
}

void SaveFile::LetGo(Standing standing) {
    _isTakenAway = true;
    std::error_code unknown;
    std::string_view how = "has been replaced";
    if (standing == Standing::Rewritten)
        how = "has been written by another program";
    else if (!fs::is_directory(Folder(), unknown))
        how = "has gone with its folder";
    else if (!fs::exists(fs::symlink_status(_file, unknown)))
        how = "has been deleted";
    Log::Warning("the save {} {} while the game ran", _file.string(), how);

    // The log of the file that was taken away must not be read as that of whatever stands there now, and SQLite would fold it into a
    // file that another program wrote.
    const fs::path log = _save->log();
    const bool isOwnLog = _save->IsLogInPlace();
    _takenDigest = standing == Standing::Taken ? _save->digest() : std::nullopt;
    Disconnect(standing != Standing::Rewritten);
    if (isOwnLog) fs::remove(log, unknown);
}

bool SaveFile::FoldTakenLog() {
    const fs::path log = Sibling(JOURNALS[0]);
    // SQLite still has the log open, and reads what it holds from there.
    try {
        _save->Fold();
    } catch (const SqlError& error) {
        ReportOnce(
            fmt::format("its log {} has been taken away, and what it holds cannot be folded into it: {}", log.string(), error.what()));
        return false;
    }
    Disconnect(true);
    const bool isReplaced = fs::exists(fs::symlink_status(log));
    const auto asides = SetLogAside();
    if (!asides) return false;
    if (isReplaced)
        Log::Warning("the log {} of the save has been replaced while the game ran; what took its place is kept aside as {}, and all that "
                     "the log held is in the save",
                     log.string(), fmt::join(*asides, " and "));
    else
        Log::Warning("the log {} of the save has been deleted while the game ran; all that it held is in the save", log.string());
    return true;
}

bool SaveFile::DropRewrittenLog() {
    const fs::path log = Sibling(JOURNALS[0]);
    // Folded in, what another program wrote would be taken for pages of the save. The file itself still holds what the game last folded
    // into it.
    Disconnect(false);
    const auto asides = SetLogAside();
    if (!asides) return false;
    Log::Warning("the log {} of the save has been written by another program while the game ran; it is kept aside as {}", log.string(),
                 fmt::join(*asides, " and "));
    try {
        _onDisk = OpenChecked();
    } catch (const std::exception& error) {
        // Dealt with at the next write as a save taken away.
        _isTakenAway = true;
        ReportOnce(error.what());
        return false;
    }
    _writesEverything = true;
    return true;
}

bool SaveFile::FollowMovedSave() {
    const fs::path log = _save->log();
    try {
        _save->Fold();
    } catch (const SqlError& error) {
        ReportOnce(fmt::format("it has been moved, and what its log holds cannot be folded into it: {}", error.what()));
        return false;
    }
    const bool isOwnLog = _save->IsLogInPlace();
    Disconnect(true);
    // Empty now, and never looked at by a start, which looks beside the file that the path leads to.
    std::error_code unknown;
    if (isOwnLog) fs::remove(log, unknown);
    const fs::path moved = fs::canonical(_file, unknown);
    Log::Warning("the save {} has been moved to {} while the game ran; all that was played is in it, and its log is kept beside it",
                 _file.string(), moved.string());
    return true;
}

void SaveFile::Disconnect(bool fold) {
    _save->Close(fold);
    _save.reset();
}

std::optional<std::vector<std::string>> SaveFile::SetLogAside() {
    try {
        return SetAside(false);
    } catch (const fs::filesystem_error& error) {
        ReportOnce(error.what());
        return std::nullopt;
    }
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
    if (!_save) {
        if (problem.empty()) problem = "is missing";
        asides = SetAside();
        fs::remove(_file);
        found = OpenChecked();
    }
    _isTakenAway = false;
    if (!found.empty()) return found;
    if (!asides.empty()) Log::Warning("the save {} {}; kept aside as {}", _file.string(), problem, fmt::join(asides, " and "));
    _onDisk.clear();
    _writesEverything = true;
    return found;
}

bool SaveFile::Reconnect() {
    Values found;
    const bool wasTakenAway = _isTakenAway;
    try {
        // It may have changed, or been mended, or come back, since it was last open: it is opened as at a start.
        found = wasTakenAway ? TakeBack() : Open();
    } catch (const std::exception& error) {
        _save.reset();
        ReportOnce(error.what());
        return false;
    }
    if (found == _onDisk) return true;
    // A copy of the file that was taken away, as a sync tool may put in its place, holds what its log had not folded into it yet.
    if (wasTakenAway && _takenDigest && _save->digest() == _takenDigest) {
        Log::Info("what took the place of the save {} is a copy of it", _file.string());
        _onDisk = std::move(found);
        _writesEverything = true;
        return true;
    }
    LeaveAlone();
    return false;
}

void SaveFile::LeaveAlone() {
    _save.reset();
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
