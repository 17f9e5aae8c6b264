#include "stress/SaveFiles.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "playtest/Refusal.h"
#include "stress/Dice.h"
#include "stress/Mode.h"
#include "stress/Monkey.h"
#include "stress/Plan.h"
#include "stress/Trials.h"

#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

// Damage to the save file itself, as a power cut, a full disk, a bad copy or a hostile player leave it. The save is written as three starts
// leave it, each of which kept a copy of the one before; it is then damaged, and the game started on it.
namespace stress {
namespace {

namespace fs = std::filesystem;

using engine::SaveFile;

constexpr int TOUCHES = 40;
constexpr std::uint8_t VERSIONS[] = {0, 1, 2, 3, 255};

/// What the start must have read.
enum class Outcome {
    /// The copy of the last start.
    Copy,
    /// That, or the save as the last start left it, when what the damage took was not in use.
    CopyOrSave,
    /// Either, or a save that passed SQLite's check: a flip inside a saved value cannot be told from a change.
    CopyOrPassingSave,
    /// The copy of the start before, when that of the last start is not to be had.
    CopyBefore,
    /// The save as it is, which is then never written, as the game cannot lock it.
    SaveUnwritten,
};

struct Harm {
    std::string name;
    /// Done to the save of a game that was killed after it wrote, so that its journal is there; else of one that quit.
    bool ofKilledGame = false;
    Outcome outcome = Outcome::Copy;
    std::function<void(const fs::path& file)> apply;
};

/// Three starts of the game, as far as its save is concerned: the second changed a key that the first stored, the third added one.
struct SavedThrice {
    fs::path folder;
    Save before;
    Save copy;
    Save last;
};

SavedThrice SaveThrice(const Mode& mode, const Save& sound, bool isKilled, const Trials& trials, const fs::path& folder) {
    const fs::path file = mode.saveFile(folder);
    fs::create_directories(folder);
    Save before = sound;
    before["stress_start"] = 1;
    WriteSave(file, before);
    Save copy = sound;
    copy["stress_start"] = 2;
    WriteSave(file, copy);
    Save last = copy;
    last["stress_second_start"] = 1;
    const auto peek = [&](std::string_view suffix) { return SaveFile::Peek(Beside(file, suffix)); };
    if (!isKilled) {
        WriteSave(file, last);
        return {folder, peek(".good2"), peek(".good"), peek("")};
    }
    waitpid(trials.Spawn([&] { WriteSave(file, last, true); }), nullptr, 0);
    if (!fs::exists(Beside(file, "-wal"))) playtest::Refuse("the killed game left no journal");
    return {folder, peek(".good2"), peek(".good"), {}};
}

void Flip(const fs::path& file, std::size_t bit) {
    std::string content = engine::ReadFile(file);
    content.at(bit / 8) = static_cast<char>(content.at(bit / 8) ^ (1 << bit % 8));
    engine::ReplaceFile(file, content);
}

void SetByte(const fs::path& file, std::size_t at, std::uint8_t value) {
    std::string content = engine::ReadFile(file);
    content.at(at) = static_cast<char>(value);
    engine::ReplaceFile(file, content);
}

void MakeFolder(const fs::path& place) {
    fs::remove(place);
    fs::create_directories(place / "inside");
}

/// A database of another program's, with tables of its own.
void MakeForeignDatabase(const fs::path& place) {
    fs::remove(place);
    sqlite3* database = nullptr;
    sqlite3_open(place.c_str(), &database);
    const int result = sqlite3_exec(database, "CREATE TABLE photos (name TEXT, taken INTEGER); INSERT INTO photos VALUES ('beach', 1)",
                                    nullptr, nullptr, nullptr);
    sqlite3_close(database);
    if (result != SQLITE_OK) playtest::Refuse("no database was made at {}", place.string());
}

struct Stranger {
    std::string_view name;
    void (*make)(const fs::path& place);
    bool isFile;
};

constexpr Stranger STRANGERS[] = {
    {"a FIFO", MakeFifo, false}, {"a folder", MakeFolder, false}, {"a foreign database", MakeForeignDatabase, true}};

/// Each of them in each place beside the save, a family to a place. Only a file that is not one keeps the game from the lock.
std::vector<std::vector<Harm>> StrangersInPlaces() {
    std::vector<std::vector<Harm>> families(4);
    for (const Stranger& stranger : STRANGERS) {
        const auto at = [&](std::string_view suffix) { return [=](const fs::path& file) { stranger.make(Beside(file, suffix)); }; };
        families[0].push_back({fmt::format("{} as the save", stranger.name), false, Outcome::Copy, at("")});
        families[1].push_back(
            {fmt::format("{} as the journal", stranger.name), false, stranger.isFile ? Outcome::CopyOrSave : Outcome::Copy, at("-wal")});
        families[2].push_back(
            {fmt::format("{} as the copy, the save damaged", stranger.name), false, Outcome::CopyBefore, [=](const fs::path& file) {
                 stranger.make(Beside(file, ".good"));
                 engine::ReplaceFile(file, "this is no database");
             }});
        families[3].push_back({fmt::format("{} as the lock", stranger.name), false,
                               stranger.isFile ? Outcome::CopyOrSave : Outcome::SaveUnwritten, at(".lock")});
    }
    return families;
}

std::size_t PageSize(const std::string& content) {
    const std::size_t size = static_cast<std::uint8_t>(content.at(16)) << 8 | static_cast<std::uint8_t>(content.at(17));
    return size == 1 ? 65'536 : size;
}

/// In the short run, one of each family at random.
std::vector<Harm> Harms(const Plan& plan, const fs::path& file) {
    const std::string content = engine::ReadFile(file);
    const std::size_t page = PageSize(content);
    Dice dice(plan.seed);
    std::vector<std::vector<Harm>> families(5);

    for (std::size_t start = 0; start < content.size(); start += page)
        for (const std::size_t within : {std::size_t(0), std::size_t(1), page / 2, page - 1})
            if (start + within < content.size())
                families[within == 0 ? 0 : 1].push_back({fmt::format("cut at {}", start + within), false, Outcome::CopyOrSave,
                                                         [at = start + within](const fs::path& file) { fs::resize_file(file, at); }});

    const auto remove = [](const std::vector<std::string_view>& parts) {
        return [parts](const fs::path& file) {
            for (const std::string_view part : parts) fs::remove(Beside(file, part));
        };
    };
    families[2] = {{"deleted", false, Outcome::Copy, remove({""})},
                   {"deleted, its journal left", true, Outcome::Copy, remove({""})},
                   {"deleted with its journal", true, Outcome::Copy, remove({"", "-wal", "-shm"})}};

    for (const std::uint8_t writer : VERSIONS)
        for (const std::uint8_t reader : VERSIONS)
            families[3].push_back({fmt::format("versions {} {}", writer, reader), false,
                                   writer > 2 || reader > 2 ? Outcome::Copy : Outcome::CopyOrSave, [=](const fs::path& file) {
                                       SetByte(file, 18, writer);
                                       SetByte(file, 19, reader);
                                   }});

    for (int flip = 0; flip < plan.Amount(1, 300); ++flip) {
        const std::size_t bit = dice.Below(content.size() * 8);
        families[4].push_back(
            {fmt::format("bit {}", bit), false, Outcome::CopyOrPassingSave, [bit](const fs::path& file) { Flip(file, bit); }});
    }

    std::ranges::move(StrangersInPlaces(), std::back_inserter(families));
    std::vector<Harm> harms;
    for (auto& family : families) {
        if (plan.isLong || plan.amount > 0)
            std::ranges::move(family, std::back_inserter(harms));
        else
            harms.push_back(dice.Pick(family));
    }
    return harms;
}

/// The newest copy that the start kept: a name that holds no file is passed over.
fs::path NewestCopy(const fs::path& file) {
    const fs::path copy = Beside(file, ".good");
    return fs::is_regular_file(copy) ? copy : Beside(file, ".good2");
}

void StartDamaged(const Mode& mode, const Harm& harm, const SavedThrice& saved, std::uint32_t seed, const Trials& trials) {
    const fs::path folder = trials.FreshFolder();
    fs::copy(saved.folder, folder);
    const fs::path file = mode.saveFile(folder);
    harm.apply(file);
    // What is not a file is never opened, here either.
    const fs::file_type type = fs::status(file).type();
    const std::optional<std::string> damaged = type == fs::file_type::regular ? std::optional(engine::ReadFile(file)) : std::nullopt;
    const fs::path aside = Beside(file, ".damaged");

    Save read;
    {
        playtest::Driver driver(mode.options(folder, seed));
        read = Held(saved.copy, saved.last);
        const bool isCopy = read == (harm.outcome == Outcome::CopyBefore ? saved.before : saved.copy);
        const bool isSave = harm.outcome != Outcome::Copy && harm.outcome != Outcome::CopyBefore && read == saved.last;
        // A flip in the name of the key that the second start added makes a save that was kept look like the copy.
        const bool isKept = harm.outcome == Outcome::CopyOrPassingSave && !fs::exists(aside);
        if (!isCopy && !isSave && !isKept)
            playtest::Refuse("the start read neither the copy of the last start nor the save; they differ in {} and {}",
                             fmt::join(Differences(read, saved.copy), ", "), fmt::join(Differences(read, saved.last), ", "));
        if (harm.outcome == Outcome::SaveUnwritten && !isSave) playtest::Refuse("the start did not read the save as it is");
        if (isCopy && !isKept && damaged && (!fs::exists(aside) || engine::ReadFile(aside) != *damaged))
            playtest::Refuse("the damaged save was not kept aside as it was");
        if (isCopy && !damaged && type != fs::file_type::not_found && fs::status(aside).type() != type)
            playtest::Refuse("what stood in the place of the save was not kept aside as it was");
        Monkey monkey(driver, seed, harm.outcome == Outcome::SaveUnwritten ? 1 : 0);
        monkey.GoHome();
        monkey.Play(TOUCHES);
    }
    if (harm.outcome == Outcome::SaveUnwritten) {
        if (Restricted(SaveFile::Peek(file), saved.copy, saved.last) != saved.last)
            playtest::Refuse("a save that it could not lock was written");
        return;
    }
    const fs::path copy = NewestCopy(file);
    if (const std::string verdict = SaveFile::Verdict(copy); verdict != "ok") playtest::Refuse("the copy that it kept fails: {}", verdict);
    if (Restricted(SaveFile::Peek(copy), saved.copy, saved.last) != read) playtest::Refuse("the copy that it kept is not what it read");
}

/// A folder of saves that can be opened only after the start, as a drive that comes up late: until then its place holds a file.
/// The game begins anew, and must never write what it played over the save that it finds there.
void StartLate(const Mode& mode, const SavedThrice& saved, std::uint32_t seed, const Trials& trials) {
    const fs::path fresh = trials.FreshFolder();
    const fs::path saves = fresh / "saves";
    fs::create_directory(saves);
    fs::copy(saved.folder, saves);
    const fs::path drive = fresh / "drive";
    engine::ReplaceFile(fresh / "not yet", "");
    fs::create_symlink("not yet", drive);
    bool isLeftAlone = false;
    const int listener = engine::Log::AddListener([&](engine::LogLevel, std::string_view text) {
        isLeftAlone = isLeftAlone || text.find("holds another game than the one being played") != std::string_view::npos;
    });
    {
        playtest::Driver driver(mode.options(drive, seed));
        Monkey monkey(driver, seed, 1);
        monkey.GoHome();
        monkey.Play(TOUCHES / 2);
        fs::remove(drive);
        fs::create_symlink("saves", drive);
        monkey.Wait(6);
        monkey.Play(TOUCHES / 2);
    }
    engine::Log::RemoveListener(listener);
    const fs::path file = mode.saveFile(saves);
    if (Restricted(SaveFile::Peek(file), saved.copy, saved.last) != saved.last) playtest::Refuse("the save was written over");
    if (Restricted(SaveFile::Peek(Beside(file, ".good")), saved.copy, saved.last) != saved.copy)
        playtest::Refuse("its copy was written over");
    if (!isLeftAlone) playtest::Refuse("the game did not say that it left the save alone");
}

} // namespace

fs::path Beside(const fs::path& file, std::string_view suffix) {
    return fs::path(file) += suffix;
}

void WriteSave(const fs::path& file, const Save& save, bool isKilled) {
    Save read;
    SaveFile opened(file, read);
    SaveFile::Keys keys;
    for (const auto& entry : save) keys.insert(entry.first);
    if (!opened.Write(save, keys)) playtest::Refuse("the save {} could not be written", file.string());
    if (isKilled) std::_Exit(EXIT_SUCCESS);
}

void MakeFifo(const fs::path& place) {
    fs::remove(place);
    if (mkfifo(place.c_str(), 0644) != 0) throw std::system_error(errno, std::generic_category(), "no FIFO at " + place.string());
}

Save Held(const Save& keysOf, const Save& orOf) {
    Save held;
    for (const Save* keys : {&keysOf, &orOf})
        for (const auto& entry : *keys)
            if (const auto value = engine::Settings::Get(entry.first)) held[entry.first] = *value;
    return held;
}

Save Restricted(const Save& save, const Save& keysOf, const Save& orOf) {
    Save restricted;
    for (const auto& [key, value] : save)
        if (keysOf.contains(key) || orOf.contains(key)) restricted[key] = value;
    return restricted;
}

std::vector<std::string> Differences(const Save& one, const Save& other) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : one)
        if (const auto found = other.find(key); found == other.end() || found->second != value) keys.push_back(key);
    for (const auto& entry : other)
        if (!one.contains(entry.first)) keys.push_back(entry.first);
    return keys;
}

void DamageSaveFiles(const Plan& plan, Trials& trials) {
    const engine::TempFolder saves;
    for (const Mode& mode : MODES) {
        const Save sound = mode.AdvancedSave();
        const SavedThrice quit = SaveThrice(mode, sound, false, trials, saves.path() / mode.name / "quit");
        const SavedThrice killed = SaveThrice(mode, sound, true, trials, saves.path() / mode.name / "killed");
        for (const Harm& harm : Harms(plan, mode.saveFile(quit.folder)))
            trials.Run(fmt::format("{}/file/{}", mode.name, harm.name),
                       [&] { StartDamaged(mode, harm, harm.ofKilledGame ? killed : quit, plan.seed, trials); });
        trials.Run(fmt::format("{}/file/a late folder", mode.name), [&] { StartLate(mode, quit, plan.seed, trials); });
    }
}

} // namespace stress
