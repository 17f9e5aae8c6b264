/*
 * Feeds damaged input to a table of loaders, with one trial for each loader. `FuzzLoaders` makes a
 * new `Dice` from each input's seed, and the loader draws both its choice of file and the damage
 * from it, so one seed stands for one input. The loop counts refusals and clears away what the
 * loader left behind before the next input. The lists of files and the sample archive are read on
 * first use and kept in statics, so only the damage is done anew.
 */
#include "engine/base/DataError.h"
#include "engine/base/Resources.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/package/Factory.h"
#include "engine/ui/package/Package.h"
#include "foundation/bundle/AssetBundle.h"
#include "stress/Dice.h"
#include "stress/Mode.h"
#include "stress/Mutation.h"
#include "stress/Plan.h"
#include "stress/Trials.h"

#include <fmt/core.h>

// Each loader gets damaged copies of sound input. It may refuse them with a `DataError`, and nothing else may go wrong.
namespace stress {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr char MARKUP[] = "[color=#FF8800]Level [size=40]12[/size][/color]<br>+{count=3} [img]ui://Game/money[/img] \u00C4\u4E2D "
                          "<size=28><color=#11223344>and some words to wrap</color></size> <img=ui://Game/gem>";

/// In a fixed order.
std::vector<fs::path> AssetFiles(std::string_view folder, std::string_view extension) {
    // The set sorts the paths. A directory is walked in no promised order, and `Pick` chooses by
    // index, so without this a seed could mean another file on another machine.
    std::set<fs::path> files;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(Resources::root() / folder))
        if (file.path().extension() == extension) files.insert(file.path());
    return {files.begin(), files.end()};
}

// The damage is done to the text before it is parsed, so it can break the syntax as well as the
// values.
ObjectFile MutatedObjectFile(const fs::path& file, Dice& dice) {
    return {file.filename(), file.stem(), Json::Parse(Mutated(ReadFile(file), dice))};
}

void LoadScene(Dice& dice) {
    static const std::vector<fs::path> files = AssetFiles("scenes", ".json");
    const ObjectFile file = MutatedObjectFile(dice.Pick(files), dice);
    ObjectBuilder().BuildScene(file);
}

void LoadPrefab(Dice& dice) {
    static const std::vector<fs::path> files = AssetFiles("prefabs", ".json");
    const ObjectFile file = MutatedObjectFile(dice.Pick(files), dice);
    ObjectBuilder().BuildPrefab(file, nullptr);
}

/// A package's folder in which one file reads differently.
class PatchedFolder final : public ui::FileSource {
public:
    // `path` must be spelled relative to the folder, as the package asks for it, because `Read`
    // compares the strings exactly.
    PatchedFolder(const fs::path& folder, std::string path, std::string text)
        : _folder(Folder(folder)), _path(std::move(path)), _text(std::move(text)) {}

    std::vector<std::string> paths() const override { return _folder->paths(); }
    std::string Read(const std::string& path, std::size_t limit) const override {
        return path == _path ? _text.substr(0, limit) : _folder->Read(path, limit);
    }
    std::string DisplayName(const std::string& path) const override { return _folder->DisplayName(path); }
    std::shared_ptr<const FileSource> Sibling(const std::string& name) const override { return _folder->Sibling(name); }

private:
    std::shared_ptr<const FileSource> _folder;
    std::string _path, _text;
};

void LoadPackage(Dice& dice) {
    static const std::vector<fs::path> files = AssetFiles("UI", ".xml");
    const fs::path& file = dice.Pick(files);
    // The first part of the relative path names the package: `UI/Game/money.xml` gives
    // `Game/money.xml` and so `Game`.
    const std::string name = *file.lexically_relative(Resources::root() / "UI").begin();
    const fs::path folder = Resources::root() / "UI" / name;
    // An earlier input may have added the same package with other damage.
    ui::Package::Remove(name);
    const auto patched = std::make_shared<PatchedFolder>(folder, file.lexically_relative(folder), Mutated(ReadFile(file), dice));
    const std::vector<std::string> components = ui::Package::Add(name, patched).ComponentNames();
    // A component's own file has that component built, so that the damaged part is used.
    // `package.xml` belongs to no single component, so one of those it lists is picked.
    ui::Factory::Create(name, file.stem() == "package" ? dice.Pick(components) : file.stem().string())->Dispose();
}

void LayOutMarkup(Dice& dice) {
    ui::Package::Add("UI/Game");
    const Ref<ui::Text> text = ui::Create<ui::Text>();
    text->SetSize({300, 100});
    text->SetText(Mutated(Mutated(MARKUP, dice), dice));
    text->textSize();
    text->Dispose();
}

void LoadBundle(Dice& dice) {
    static const std::string archive = ReadFile(STRESS_SAMPLES_DIR "/bundle.zip");
    // A copy, since the static archive must stay sound for the next input.
    std::string bytes = archive;
    // Its length stays, or the archive's directory would never be found.
    for (int left = 1 + dice.Below(4); left > 0; --left) {
        const int at = dice.Below(bytes.size());
        // The new byte may equal the old one, so now and then an input stays whole.
        bytes[at] = static_cast<char>(dice.Below(256));
    }
    // A null bundle is passed over and is not counted as refused, since only a `DataError` is.
    if (const auto bundle = pumvale::AssetBundle::LoadFromMemory("fuzzed", bytes)) {
        bundle->LoadAllAssets<TextAsset>();
        bundle->LoadAllAssets<Texture>();
    }
}

struct Loader {
    std::string_view name;
    void (*load)(Dice& dice);
    /// So that each takes about as long.
    int inputsPerRound;
};

constexpr Loader LOADERS[] = {
    {"scenes", LoadScene, 1},     {"prefabs", LoadPrefab, 20}, {"packages", LoadPackage, 3},
    {"markup", LayOutMarkup, 50}, {"bundles", LoadBundle, 50},
};

} // namespace

void FuzzLoaders(const Plan& plan, Trials& trials) {
    for (const Loader& loader : LOADERS)
        trials.Run(std::string(loader.name), [&] {
            const playtest::Driver driver(MODES[0].options(trials.FreshFolder(), plan.seed));
            // With an amount of 30, scenes get 30 * 1 = 30 inputs and prefabs 30 * 20 = 600.
            const int inputs = plan.Amount(30, 20'000) * loader.inputsPerRound;
            int refused = 0;
            for (std::uint32_t seed = plan.seed; seed < plan.seed + inputs; ++seed) {
                Trials::ShowLife();
                // Printed before the load, so that after a crash the last line names the input.
                // Passed as the plan's seed, that number makes the input the first of a new run.
                fmt::print(stderr, "seed {}\n", seed);
                try {
                    Dice dice(seed);
                    loader.load(dice);
                } catch (const DataError&) {
                    // Any other exception leaves the loop and so ends the trial.
                    ++refused;
                }
                // Outside the `try`, so that what a refused input had half built is cleared too.
                World::Get().DestroyDoomed();
                FreeEndedObjects();
            }
            fmt::print("{}: {} inputs, {} refused\n", loader.name, inputs, refused);
        });
}

} // namespace stress
