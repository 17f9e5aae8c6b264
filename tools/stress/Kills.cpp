#include "core/config/PrefsDef.h"
#include "engine/app/Application.h"
#include "playtest/Finger.h"
#include "playtest/Refusal.h"
#include "stress/Mode.h"
#include "stress/Monkey.h"
#include "stress/Plan.h"
#include "stress/Trials.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

// A game is played once to its end, noting what is stored after each frame. As runs repeat exactly, the same game can then be played
// again and killed, and what it leaves on the disk be looked up in those notes.
namespace stress {
namespace {

constexpr int FRAMES = 60 * playtest::FRAMES_PER_SECOND;
constexpr int MOST_FRAMES_LOST = playtest::FRAMES_PER_SECOND / 2;
constexpr int KILLS_FOR_EACH_GAME = 10;

/// Lies in memory that all the processes share.
struct Journal {
    std::atomic<int> frame = 0;
    /// The digest of the store at the start of each frame.
    std::array<std::size_t, FRAMES + 2> digests{};
};

std::shared_ptr<Journal> SharedJournal() {
    void* memory = mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return {std::construct_at(static_cast<Journal*>(memory)), [](Journal* journal) { munmap(journal, sizeof(Journal)); }};
}

/// Of what the store now holds under the keys of that save, but for the play time, which is written lazily.
std::size_t Digest(const Save& save) {
    std::size_t digest = 0;
    for (const auto& [key, value] : save)
        if (key != pumvale::PrefsDef::HEART_TIME)
            digest = digest * 31 + std::hash<std::optional<engine::Settings::Value>>()(engine::Settings::Get(key));
    return digest;
}

/// One game, which is the same each time it is played.
struct Game {
    playtest::Options options;
    const Save& save;
    Journal& journal;

    void Play(bool takesNotes) const {
        playtest::Driver driver(options);
        Store(save);
        engine::Settings::Commit();
        const engine::Object listener;
        const auto note = [&] {
            const int frame = journal.frame = playtest::framesRun();
            if (takesNotes && frame < std::ssize(journal.digests)) journal.digests[frame] = Digest(save);
        };
        engine::Application::onEveryFrame += {&listener, note};
        Monkey monkey(driver, options.launch.seed);
        while (journal.frame < std::ssize(journal.digests)) monkey.Act();
    }

    void PlayAndKill(int frame, const Trials& trials) const {
        journal.frame = 0;
        const pid_t child = trials.Spawn([this] { Play(false); });
        while (journal.frame < frame) {
            if (waitpid(child, nullptr, WNOHANG) == child) return;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    void Restart() const {
        playtest::Driver driver(options);
        const int killedAt = journal.frame;
        const auto first = journal.digests.begin() + std::clamp(killedAt - MOST_FRAMES_LOST, 0, FRAMES);
        const auto last = journal.digests.begin() + std::min(killedAt, FRAMES) + 2;
        // A busy machine may let the game outrun the notes before the signal is sent.
        if (killedAt <= FRAMES && std::find(first, last, Digest(save)) == last)
            playtest::Refuse("killed in frame {}, the save is not as any frame of the last half second left it", killedAt);
        Monkey(driver, options.launch.seed).GoHome();
    }
};

} // namespace

void KillAtRandom(const Plan& plan, Trials& trials) {
    const int kills = plan.Amount(3, 500);
    const std::shared_ptr<Journal> journal = SharedJournal();
    Dice dice(plan.seed);
    for (const Mode& mode : MODES) {
        const Save save = mode.AdvancedSave();
        for (int done = 0; done < kills; done += KILLS_FOR_EACH_GAME) {
            const std::uint32_t seed = plan.seed + done;
            const std::string name = fmt::format("{}/{}", mode.name, seed);
            const Game game{mode.options(trials.FreshFolder(), seed), save, *journal};
            journal->frame = 0;
            if (!trials.Run(name, [&] { game.Play(true); })) continue;
            for (int i = done; i < std::min(kills, done + KILLS_FOR_EACH_GAME); ++i) {
                trials.FreshFolder();
                game.PlayAndKill(1 + dice.Below(FRAMES - MOST_FRAMES_LOST), trials);
                trials.Run(fmt::format("{}/restart {}", name, i), [&] { game.Restart(); });
            }
        }
    }
}

} // namespace stress
