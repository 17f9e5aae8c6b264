#include "core/config/PrefsDef.h"
#include "engine/app/Application.h"
#include "playtest/Finger.h"
#include "playtest/Refusal.h"
#include "stress/Aims.h"
#include "stress/Errands.h"
#include "stress/Mode.h"
#include "stress/Monkey.h"
#include "stress/Plan.h"
#include "stress/Trials.h"

#include <fmt/ranges.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <span>
#include <thread>

// A game is played once to its end, noting what is stored after each frame and the frames in which it began to buy, settle, change theme,
// collect or pay. As runs repeat exactly, the same game can then be played again and killed just after one of those, and what it leaves on
// the disk be looked up in the notes.
namespace stress {
namespace {

/// Long enough for the workout to buy the last decoration, race and go on to the next theme.
constexpr int FRAMES = 90 * playtest::FRAMES_PER_SECOND;
constexpr int MOST_FRAMES_LOST = playtest::FRAMES_PER_SECOND / 2;
constexpr int KILLS_FOR_EACH_GAME = 10;
/// A kill comes within this many frames of the start of what it aims at, which covers the writing of what that changed.
constexpr int KILL_SPREAD = MOST_FRAMES_LOST + 10;
/// Between two errands.
constexpr int MOST_RANDOM_ACTS = 8;
constexpr int MOST_MOMENTS = 2000;

/// Of what the store now holds under the keys of that save, but for the play time, which is written lazily.
std::size_t Digest(const Save& save) {
    std::size_t digest = 0;
    for (const auto& [key, value] : save)
        if (key != pumvale::PrefsDef::HEART_TIME)
            digest = digest * 31 + std::hash<std::optional<engine::Settings::Value>>()(engine::Settings::Get(key));
    return digest;
}

struct Moment {
    int frame = 0;
    Aim aim{};
};

/// Lies in memory that all the processes share.
struct Journal {
    std::atomic<int> frame = 0;
    /// The digest of the store at the start of each frame.
    std::array<std::size_t, FRAMES + 2> digests{};
    /// Those early enough for a kill after them.
    std::array<Moment, MOST_MOMENTS> moments{};
    int momentCount = 0;

    void Note(int frame, const Save& save, std::optional<Aim> aim) {
        if (frame < std::ssize(digests)) digests[frame] = Digest(save);
        if (aim && frame + KILL_SPREAD <= FRAMES && momentCount < MOST_MOMENTS) moments[momentCount++] = {frame, *aim};
    }

    /// Of a kind picked in turn among those that came, then at random. There must be one.
    Moment Pick(int kill, Dice& dice) const {
        std::vector<std::vector<Moment>> byAim(AIM_COUNT);
        for (const Moment& moment : std::span(moments).first(momentCount)) byAim[static_cast<int>(moment.aim)].push_back(moment);
        std::erase_if(byAim, [](const auto& found) { return found.empty(); });
        return dice.Pick(byAim.at(kill % byAim.size()));
    }
};

std::shared_ptr<Journal> SharedJournal() {
    void* memory = mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return {std::construct_at(static_cast<Journal*>(memory)), [](Journal* journal) { munmap(journal, sizeof(Journal)); }};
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
        AimFinder aims;
        const auto note = [&] {
            const int frame = journal.frame = playtest::framesRun();
            const std::optional<Aim> aim = aims.Look();
            if (takesNotes) journal.Note(frame, save, aim);
        };
        engine::Application::onEveryFrame += {&listener, note};
        Monkey monkey(driver, options.launch.seed);
        Errands errands(driver);
        Dice dice(options.launch.seed);
        while (journal.frame < std::ssize(journal.digests)) {
            for (int left = dice.Below(MOST_RANDOM_ACTS); left > 0; --left) monkey.Act();
            monkey.GoHome();
            errands.Run(dice);
        }
        if (takesNotes && journal.momentCount == 0) playtest::Refuse("the game came to nothing that a kill could aim at");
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

void KillAtMoments(const Plan& plan, Trials& trials) {
    const int kills = plan.Amount(3, 500);
    const std::shared_ptr<Journal> journal = SharedJournal();
    Dice dice(plan.seed);
    for (const Mode& mode : MODES) {
        const Save save = mode.AdvancedSave();
        std::array<int, AIM_COUNT> aimedAt{};
        for (int done = 0; done < kills; done += KILLS_FOR_EACH_GAME) {
            const std::uint32_t seed = plan.seed + done;
            const std::string name = fmt::format("{}/{}", mode.name, seed);
            const Game game{mode.options(trials.FreshFolder(), seed), save, *journal};
            journal->frame = 0;
            journal->momentCount = 0;
            if (!trials.Run(name, [&] { game.Play(true); })) continue;
            for (int i = done; i < std::min(kills, done + KILLS_FOR_EACH_GAME); ++i) {
                const Moment moment = journal->Pick(i, dice);
                const int aim = static_cast<int>(moment.aim);
                ++aimedAt[aim];
                trials.FreshFolder();
                game.PlayAndKill(moment.frame + dice.Below(KILL_SPREAD), trials);
                trials.Run(fmt::format("{}/restart {} {}", name, i, AIM_NAMES[aim]), [&] { game.Restart(); });
            }
        }
        std::vector<std::string> counts;
        counts.reserve(AIM_COUNT);
        for (int aim = 0; aim < AIM_COUNT; ++aim) counts.push_back(fmt::format("{} {}", AIM_NAMES[aim], aimedAt[aim]));
        fmt::print("{}: kills while {}\n", mode.name, fmt::join(counts, ", "));
    }
}

} // namespace stress
