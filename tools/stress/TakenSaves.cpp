#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"
#include "playtest/Refusal.h"
#include "stress/Dice.h"
#include "stress/KilledGame.h"
#include "stress/Mode.h"
#include "stress/Monkey.h"
#include "stress/Plan.h"
#include "stress/SaveFiles.h"
#include "stress/Trials.h"

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <fstream>
#include <functional>

// The save taken from under the game in the middle of play, as a hostile player's machine would, or only touched, as file managers,
// backup and sync tools do: the next start must have all that play came to.
namespace stress {
namespace {

namespace fs = std::filesystem;

constexpr int TOUCHES = 40;
/// Written by the trial at the start of play and after what it did to the save, so that the game has something to write then.
constexpr std::string_view MARK = "stress_mark";

/// As on some shared folders of virtual machines and some network file systems.
void* MapNothingShared(void* address, size_t size, int protection, int flags, int descriptor, off_t offset) {
    if (flags & MAP_SHARED) {
        errno = ENODEV;
        return MAP_FAILED;
    }
    return mmap(address, size, protection, flags, descriptor, offset);
}

bool IsLocked(const fs::path& lock) {
    const int descriptor = open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return false;
    const bool isLocked = flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    return isLocked;
}

void Must(int result, std::string_view what, const fs::path& file) {
    if (result != 0) throw std::system_error(errno, std::generic_category(), fmt::format("{} {}", what, file.string()));
}

/// An extended attribute, as file managers and sync tools set them.
void SetAttribute(const fs::path& file) {
    Must(setxattr(file.c_str(), "user.x", "1", 1, 0), "cannot set an attribute on", file);
}

bool TakesAttributes(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    engine::ReplaceFile(probe, "");
    const bool takes = setxattr(probe.c_str(), "user.x", "1", 1, 0) == 0;
    fs::remove(probe);
    return takes;
}

/// The warnings and errors that the log says while this lives, of those that contain `about`.
class Warnings {
public:
    explicit Warnings(std::string about = "") {
        _listener = engine::Log::AddListener([this, about = std::move(about)](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning && text.find(about) != std::string_view::npos) _said.emplace_back(text);
        });
    }
    ~Warnings() { engine::Log::RemoveListener(_listener); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    void RefuseAny(std::string_view what) const {
        if (!_said.empty()) playtest::Refuse("{}: {}", what, fmt::join(_said, "; "));
    }

private:
    int _listener = 0;
    std::vector<std::string> _said;
};

enum class Ending { Quit, Kill };

struct Taking {
    std::string name;
    /// Done in the middle of play, to the save of a game that is running.
    std::function<void(const fs::path& file)> apply;
    /// Done before the game starts.
    std::function<void(const fs::path& file)> prepare = [](const fs::path&) {};
    /// How the game ends: in good order, or killed with SIGKILL once it has written all that play came to.
    Ending ending = Ending::Quit;
    /// The game starts on the save of an earlier session, closed in good order, so that the file holds an older game than the log.
    bool isPlayedBefore = false;
    /// Nothing is taken: the game must not even say that something happened to its save.
    bool isHarmless = false;
    bool needsAttributes = false;
};

std::vector<Taking> Takings() {
    return {
        {"its folder deleted", [](const fs::path& file) { fs::remove_all(file.parent_path()); }},
        {"replaced by another file", [](const fs::path& file) { engine::ReplaceFile(file, "a note to self"); }},
        {"replaced by a link to a FIFO",
         [](const fs::path& file) {
             MakeFifo(Beside(file, ".fifo"));
             fs::remove(file);
             fs::create_symlink(file.filename().string() + ".fifo", file);
         }},
        {"its lock removed", [](const fs::path& file) { fs::remove(Beside(file, ".lock")); }},
        {"on a file system without shared memory", [](const fs::path&) {},
         [](const fs::path&) {
             sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
             files->xSetSystemCall(files, "mmap", reinterpret_cast<sqlite3_syscall_ptr>(&MapNothingShared));
         }},
    };
}

/// Its write-ahead log, which holds all that the session wrote, taken away, written over, or left behind where a start no longer looks;
/// the game is killed after it, as a quit would fold in what it still has open.
std::vector<Taking> LogTakings() {
    std::vector<Taking> takings = {
        {"its log removed, then killed", [](const fs::path& file) { fs::remove(Beside(file, "-wal")); }},
        {"its log replaced by another file, then killed",
         [](const fs::path& file) { engine::ReplaceFile(Beside(file, "-wal"), "a note to self"); }},
        {"its log emptied where it is, then killed", [](const fs::path& file) { fs::resize_file(Beside(file, "-wal"), 0); }},
        {"its log written over where it is, then killed",
         [](const fs::path& file) { std::ofstream(Beside(file, "-wal"), std::ios::binary | std::ios::trunc) << "a note to self"; }},
        {"moved into a folder with a link left in its place, then killed",
         [](const fs::path& file) {
             const fs::path moved = Beside(file, ".moved");
             fs::create_directory(moved);
             fs::rename(file, moved / file.filename());
             fs::create_symlink(fs::path(moved.filename()) / file.filename(), file);
         }},
    };
    for (Taking& taking : takings) {
        taking.ending = Ending::Kill;
        taking.isPlayedBefore = true;
    }
    return takings;
}

/// Done to each file of the folder of saves: the save, its log, its lock and its copy.
std::function<void(const fs::path& file)> ToEachFile(void (*touch)(const fs::path& file)) {
    return [touch](const fs::path& file) {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path()))
            if (entry.is_regular_file()) files.push_back(entry.path());
        for (const fs::path& each : files) touch(each);
    };
}

/// What file managers, backup and sync tools do to the files of a folder, which leaves what they hold as it was, each followed by
/// more play and a quit, or by a kill.
std::vector<Taking> Touches() {
    const std::pair<std::string_view, void (*)(const fs::path& file)> touches[] = {
        {"the files' modes changed",
         [](const fs::path& file) { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read); }},
        {"the files' times set",
         [](const fs::path& file) { Must(utimensat(AT_FDCWD, file.c_str(), nullptr, 0), "cannot set the times of", file); }},
        {"the files linked to from elsewhere in the folder",
         [](const fs::path& file) { fs::create_hard_link(file, file.parent_path() / ("backup of " + file.filename().string())); }},
        {"the files given an attribute", SetAttribute},
        {"the files given to their own owner",
         [](const fs::path& file) {
             struct stat status {};
             Must(stat(file.c_str(), &status), "cannot look at", file);
             Must(chown(file.c_str(), status.st_uid, status.st_gid), "cannot give away", file);
         }},
    };
    std::vector<Taking> takings;
    for (const auto& [name, apply] : touches)
        for (const Ending ending : {Ending::Quit, Ending::Kill})
            takings.push_back({.name = fmt::format("{}, then {}", name, ending == Ending::Quit ? "played on and quit" : "killed"),
                               .apply = ToEachFile(apply),
                               .ending = ending,
                               .isPlayedBefore = true,
                               .isHarmless = true,
                               .needsAttributes = apply == SetAttribute});
    return takings;
}

/// Plays, does what the taking does, plays on, and hands what play came to, all of it written, to `end`: before the kill, or as the
/// game quits.
void Play(const Mode& mode, const Taking& taking, const fs::path& folder, const Save& session, std::uint32_t seed,
          const std::function<void(const Save& reached)>& end) {
    const fs::path file = mode.saveFile(folder);
    const Warnings said(file.string());
    const engine::Object quitListener;
    {
        playtest::Driver driver(mode.options(folder, seed));
        Store(session);
        Monkey monkey(driver, seed);
        monkey.GoHome();
        monkey.Play(TOUCHES / 2);
        taking.apply(file);
        engine::Settings::SetInt(MARK, 2);
        monkey.Play(TOUCHES / 2);
        engine::Settings::Commit();
        if (!IsLocked(Beside(file, ".lock"))) playtest::Refuse("the game did not hold the lock of its save");
        if (fs::exists(Beside(file, "-shm"))) playtest::Refuse("the game mapped shared memory");
        if (taking.isHarmless) said.RefuseAny("the game took a touch of its save for a taking");
        if (taking.ending == Ending::Kill) end(Held(session, session));
        // The game saves what it has not yet stored as it quits. Heard after the game's own last save, this hears what it stored.
        engine::Application::onQuitSave += {&quitListener, [&] { end(Held(session, session)); }};
    }
    // The quit writes too.
    if (taking.isHarmless) said.RefuseAny("the game took a touch of its save for a taking");
}

void TakeInPlay(const Mode& mode, const Taking& taking, std::uint32_t seed, const Trials& trials) {
    const fs::path folder = trials.FreshFolder();
    const fs::path file = mode.saveFile(folder);
    Save session = mode.AdvancedSave();
    session[std::string(MARK)] = 1;
    if (taking.isPlayedBefore) {
        Save before = session;
        before[std::string(MARK)] = 0;
        WriteSave(file, before);
    }
    taking.prepare(file);
    Save held;
    if (taking.ending == Ending::Quit)
        Play(mode, taking, folder, session, seed, [&](const Save& reached) { held = reached; });
    else
        held = KillAfter([&](const Kill& kill) { Play(mode, taking, folder, session, seed, kill); });

    Save next;
    {
        const Warnings said;
        const engine::SaveFile opened(file, next);
        said.RefuseAny("the next start found a save that it could not trust");
    }
    if (const Save kept = Restricted(next, session, session); kept != held)
        playtest::Refuse("the next start has not all that play came to; they differ in {}", fmt::join(Differences(kept, held), ", "));
}

} // namespace

void TakeSavesInPlay(const Plan& plan, Trials& trials) {
    Dice dice(plan.seed);
    const bool takesAttributes = TakesAttributes(trials.FreshFolder());
    for (const Mode& mode : MODES)
        for (const std::vector<Taking>& family : {Takings(), LogTakings(), Touches()}) {
            const Taking& picked = dice.Pick(family);
            for (const Taking& taking : family) {
                if (!plan.isLong && plan.amount == 0 && &taking != &picked) continue;
                const std::string name = fmt::format("{}/in play/{}", mode.name, taking.name);
                if (taking.needsAttributes && !takesAttributes)
                    fmt::print("skipped {}: the file system of the trials takes no extended attributes\n", name);
                else
                    trials.Run(name, [&] { TakeInPlay(mode, taking, plan.seed, trials); });
            }
        }
}

} // namespace stress
