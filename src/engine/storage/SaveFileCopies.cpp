#include "engine/base/Log.h"
#include "engine/storage/FileKind.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveFileParts.h"

#include <fmt/ranges.h>
#include <sqlite3.h>

#include <algorithm>
#include <iterator>

// The copies of the save, and what is set aside when it cannot be trusted.
namespace engine {

namespace fs = std::filesystem;
using namespace savedb;
using namespace savefile;

namespace {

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
    if (!_save) {
        fs::remove(_file);
        values = OpenChecked();
    }
    const std::string where = asides.empty() ? "" : fmt::format("kept aside as {}, and ", fmt::join(asides, " and "));
    const std::string passed = passedOver.empty() ? "" : fmt::format(" ({}, and was passed over)", fmt::join(passedOver, "; "));
    Log::Warning("the save {} {}; {}{}{}", _file.string(), problem, where, goesOn, passed);
    return values;
}

std::string SaveFile::FreeAsideSuffix() const {
    // A name is taken by any part of what was set aside under it: a journal can go aside without its file.
    const auto isTaken = [&](const std::string& suffix) {
        return fs::exists(fs::symlink_status(Sibling(suffix))) || std::ranges::any_of(JOURNALS, [&](const char* journal) {
                   return fs::exists(fs::symlink_status(Sibling(suffix + journal)));
               });
    };
    std::string suffix = ".damaged";
    for (int number = 2; isTaken(suffix); ++number) suffix = fmt::format(".damaged{}", number);
    return suffix;
}

std::vector<std::string> SaveFile::SetAside(bool withFile) {
    const std::string suffix = FreeAsideSuffix();
    std::vector<std::string> asides;
    // What is not a file is never copied, since that would open it; it goes aside as it is.
    if (withFile && NotAFile(_file)) {
        fs::rename(_file, Sibling(suffix));
        asides.push_back(Sibling(suffix).string());
    } else if (withFile && fs::exists(_file)) {
        CopyWhole(_file, Sibling(suffix));
        asides.push_back(Sibling(suffix).string());
    }
    for (const char* journal : JOURNALS)
        if (fs::exists(fs::symlink_status(Sibling(journal)))) {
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
    // The save is written all the same, and still watched: a copy is only kept for the next start's sake.
    try {
        CopyTo(fresh, places);
    } catch (const std::exception& error) {
        std::error_code ignored;
        if (!NotAFile(fresh)) fs::remove(fresh, ignored);
        Log::Warning("no copy of the save {} is kept at this start: {}", _file.string(), error.what());
    }
}

void SaveFile::CopyTo(const fs::path& fresh, const std::vector<fs::path>& places) {
    if (const auto kind = NotAFile(fresh)) {
        const fs::path aside = Sibling(FreeAsideSuffix());
        fs::rename(fresh, aside);
        Log::Warning("{}; kept aside as {}", NotAFileMessage(fresh, *kind), aside.string());
    } else {
        fs::remove(fresh);
    }
    // This writes the copy through to the disk before it is renamed.
    Statement(_save->get(), "VACUUM INTO ?").Run(fresh.string());
    for (std::size_t older = places.size() - 1; older > 0; --older)
        if (fs::exists(places[older - 1])) fs::rename(places[older - 1], places[older]);
    fs::rename(fresh, places[0]);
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

} // namespace engine
