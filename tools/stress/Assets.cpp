#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "playtest/AssetLinks.h"
#include "playtest/Finger.h"
#include "playtest/Refusal.h"
#include "playtest/Widgets.h"
#include "stress/Dice.h"
#include "stress/Mode.h"
#include "stress/Plan.h"
#include "stress/Trials.h"

#include <fmt/core.h>
#include <sys/mman.h>

#include <mutex>
#include <set>

// Each file of the assets in turn is taken away or spoiled, and the game started on what is left. It must come to its HUD, or end at once
// with a message that names the file; whatever it logs on the way must name the file too.
namespace stress {
namespace {

using namespace engine;
namespace fs = std::filesystem;

/// Time enough for the slowest start, and for what the first seconds of play bring in.
constexpr int START_FRAMES = 30 * playtest::FRAMES_PER_SECOND;
constexpr int PLAY_FRAMES = 10 * playtest::FRAMES_PER_SECOND;

enum class Outcome { Failed, Hud, HudAndError, Ended };

struct Damage {
    std::string_view name;
    /// Makes the file at `place` from the sound one.
    void (*apply)(const fs::path& sound, const fs::path& place, Dice& dice);
};

/// Its first half, and then as many random bytes: the header holds, and what it promises does not.
void Spoil(const fs::path& sound, const fs::path& place, Dice& dice) {
    std::string bytes = ReadFile(sound);
    for (std::size_t at = bytes.size() / 2; at < bytes.size(); ++at) bytes[at] = static_cast<char>(dice.Below(256));
    if (bytes.empty()) bytes = "\xFF\xFE";
    ReplaceFile(place, bytes);
}

constexpr Damage DAMAGES[] = {
    {"deleted", [](const fs::path&, const fs::path&, Dice&) {}},
    {"spoiled", Spoil},
};

/// In a fixed order, by their paths from the assets folder.
std::vector<fs::path> AssetFiles() {
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(STRESS_ASSETS_DIR))
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(STRESS_ASSETS_DIR));
    return {files.begin(), files.end()};
}

/// A few, spread over the folders; or all of them.
std::vector<fs::path> Sample(std::vector<fs::path> files, int amount) {
    if (std::ssize(files) <= amount) return files;
    std::vector<fs::path> sample;
    for (int i = 0; i < amount; ++i) sample.push_back(files[files.size() * (2 * i + 1) / (2 * amount)]);
    return sample;
}

bool IsWordCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

/// Whether the text holds the word, with nothing of another word after it, nor before it unless `mayFollow`.
bool HasWord(std::string_view text, std::string_view word, bool mayFollow = false) {
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((mayFollow || at == 0 || !IsWordCharacter(text[at - 1])) && (end == text.size() || !IsWordCharacter(text[end]))) return true;
    }
    return false;
}

/// Whether the text names the file by its path, with or without the extension. A file that is not there is named as its users name
/// it: a picture or a component by its name, and a component also by an address that ends in its id.
bool Names(std::string_view text, const fs::path& file, bool isThere) {
    if (HasWord(text, fs::path(file).replace_extension().generic_string())) return true;
    if (isThere) return false;
    if (HasWord(text, file.stem().string())) return true;
    if (file.extension() != ".xml") return false;
    const std::string component = ReadFile(fs::path(STRESS_ASSETS_DIR) / file, 200);
    const std::size_t id = component.find(" id=\"");
    return id != std::string::npos && HasWord(text, component.substr(id + 5, component.find('"', id + 5) - id - 5), true);
}

bool HudTakesTouches(const Mode& mode) {
    return playtest::WindowTakesTouches(mode.isGym ? "GYM_HUD" : "GAME");
}

/// Runs frames until the game ends or the count is reached, answering the consent form on the way. Tells whether the game goes on.
bool RunUntil(int frames, const auto& isDone) {
    for (int frame = 0; frame < frames && !Application::isQuitting(); ++frame) {
        if (isDone()) return true;
        if (playtest::WindowTakesTouches("CONSENT")) {
            playtest::Press(playtest::WidgetAt("CONSENT/btnAccept"));
            playtest::Lift();
        }
        Trials::ShowLife();
        playtest::RunFrames(1);
    }
    return !Application::isQuitting();
}

/// The errors logged while it lives, up to the one with which the game ends. What the rest of that frame logs follows from it.
class ErrorLog {
public:
    ErrorLog()
        : _id(Log::AddListener([this](LogLevel level, std::string_view line) {
              const std::scoped_lock lock(_mutex);
              if (level == LogLevel::Error && !Application::failure()) _errors.emplace_back(line);
          })) {}
    ErrorLog(const ErrorLog&) = delete;
    ~ErrorLog() { Log::RemoveListener(_id); }

    std::vector<std::string> errors() const {
        const std::scoped_lock lock(_mutex);
        return _errors;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _errors;
    int _id;
};

Outcome StartOn(const Mode& mode, const playtest::AssetLinks& mirror, const fs::path& file, std::uint32_t seed, const Trials& trials) {
    const ErrorLog log;

    playtest::Options options = mode.options(trials.FreshFolder(), seed);
    options.launch.assets = mirror.root();
    playtest::Driver driver(options);
    driver.Run("wait 0");
    const bool cameToHud = RunUntil(START_FRAMES, [&] { return HudTakesTouches(mode); }) && HudTakesTouches(mode);
    if (cameToHud) RunUntil(PLAY_FRAMES, [] { return false; });

    const std::vector<std::string> errors = log.errors();
    const bool isThere = exists(mirror.place(file));
    for (const std::string& error : errors)
        if (!Names(error, file, isThere)) playtest::Refuse("an error that does not name {}: {}", file.generic_string(), error);
    if (Application::failure()) {
        if (!Names(*Application::failure(), file, isThere))
            playtest::Refuse("the game ended without naming {}: {}", file.generic_string(), *Application::failure());
        return Outcome::Ended;
    }
    if (!cameToHud) playtest::Refuse("neither the HUD nor an end within {} s", START_FRAMES / playtest::FRAMES_PER_SECOND);
    return errors.empty() ? Outcome::Hud : Outcome::HudAndError;
}

/// What a trial's process leaves for the one that runs them.
std::shared_ptr<std::atomic<Outcome>> SharedOutcome() {
    void* memory = mmap(nullptr, sizeof(std::atomic<Outcome>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return {std::construct_at(static_cast<std::atomic<Outcome>*>(memory), Outcome::Failed),
            [](std::atomic<Outcome>* outcome) { munmap(outcome, sizeof(std::atomic<Outcome>)); }};
}

} // namespace

void DamageAssets(const Plan& plan, Trials& trials) {
    const std::vector<fs::path> all = AssetFiles();
    const std::vector<fs::path> files = Sample(all, plan.Amount(3, static_cast<int>(all.size())));
    // One file at a time is changed in it.
    const playtest::AssetLinks mirror(STRESS_ASSETS_DIR);
    const auto outcome = SharedOutcome();
    std::map<Outcome, int> counts;

    for (const fs::path& file : files)
        for (const Damage& damage : DAMAGES)
            for (const Mode& mode : MODES) {
                const std::string name = fmt::format("{}/{}/{}", damage.name, file.generic_string(), mode.name);
                if (!trials.Wants(name)) continue;
                Dice dice(plan.seed);
                mirror.Remove(file);
                damage.apply(mirror.original(file), mirror.place(file), dice);
                outcome->store(Outcome::Failed);
                trials.Run(name, [&] { outcome->store(StartOn(mode, mirror, file, plan.seed, trials)); });
                ++counts[outcome->load()];
                mirror.Mend(file);
            }

    fmt::print("assets: {} files, {} starts: {} came to the HUD, {} of them logging an error that names the file; {} ended naming it; "
               "{} failed\n",
               files.size(), trials.count(), counts[Outcome::Hud] + counts[Outcome::HudAndError], counts[Outcome::HudAndError],
               counts[Outcome::Ended], counts[Outcome::Failed]);
}

} // namespace stress
