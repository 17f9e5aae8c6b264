#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"
#include "playtest/Refusal.h"
#include "stress/Dice.h"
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
#include <unistd.h>

#include <functional>

// The save taken from under the game in the middle of play, as a hostile player's machine would: the next start must have all that
// play came to.
namespace stress {
namespace {

namespace fs = std::filesystem;

constexpr int TOUCHES = 40;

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

struct Taking {
    std::string_view name;
    /// Done in the middle of play, to the save of a game that is running.
    void (*apply)(const fs::path& file);
    /// Done before the game starts.
    void (*prepare)(const fs::path& file) = [](const fs::path&) {};
};

const Taking TAKINGS[] = {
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

void TakeInPlay(const Mode& mode, const Taking& taking, std::uint32_t seed, const Trials& trials) {
    const fs::path folder = trials.FreshFolder();
    const fs::path file = mode.saveFile(folder);
    const Save sound = mode.AdvancedSave();
    taking.prepare(file);
    Save held;
    bool isLocked = false;
    bool mapsShared = false;
    {
        playtest::Driver driver(mode.options(folder, seed));
        Store(sound);
        Monkey monkey(driver, seed);
        monkey.GoHome();
        monkey.Play(TOUCHES / 2);
        taking.apply(file);
        monkey.Play(TOUCHES / 2);
        isLocked = IsLocked(Beside(file, ".lock"));
        mapsShared = fs::exists(Beside(file, "-shm"));
        held = Held(sound, sound);
    }

    std::vector<std::string> warnings;
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view text) {
        if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    Save next;
    { const engine::SaveFile opened(file, next); }
    engine::Log::RemoveListener(listener);
    if (!warnings.empty()) playtest::Refuse("the next start found a save that it could not trust: {}", fmt::join(warnings, "; "));
    if (const Save kept = Restricted(next, sound, sound); kept != held)
        playtest::Refuse("the next start has not all that play came to; they differ in {}", fmt::join(Differences(kept, held), ", "));
    if (!isLocked) playtest::Refuse("the game did not hold the lock of its save");
    if (mapsShared) playtest::Refuse("the game mapped shared memory");
}

} // namespace

void TakeSavesInPlay(const Plan& plan, Trials& trials) {
    Dice dice(plan.seed);
    for (const Mode& mode : MODES) {
        const Taking& picked = dice.Pick(TAKINGS);
        for (const Taking& taking : TAKINGS)
            if (plan.isLong || plan.amount > 0 || &taking == &picked)
                trials.Run(fmt::format("{}/in play/{}", mode.name, taking.name), [&] { TakeInPlay(mode, taking, plan.seed, trials); });
    }
}

} // namespace stress
