/*
 * Starts the playtest program with one asset broken or no font to be found, and checks that the
 * game ends within the first second and says why. A case takes a copy of the asset tree, spoils
 * one file in it and passes the tree's root to a new process with --assets. The verdict comes from
 * the exit status and from the last answer, which Ending splits into the refusal and its time.
 */
#include "engine/base/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/TempFolder.h"
#include "playtest/AssetLinks.h"
#include "scenarios/Scenario.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The game's assets, but for one file that is left out or replaced.
struct DamagedAssets : playtest::AssetLinks {
    // With std::nullopt the file is just absent; with a string, even an empty one, a file of that
    // content takes its place.
    DamagedAssets(const fs::path& damaged, const std::optional<std::string>& replacement) : AssetLinks(engine::Resources::root()) {
        Remove(damaged);
        if (replacement) engine::ReplaceFile(place(damaged), *replacement);
    }
};

/// How the run ended: the last answer's refusal, and when it came.
std::pair<std::string, double> Ending(const PlaytestRun& run) {
    // The run must have at least one answer, because back() on an empty vector is undefined.
    const engine::Json& last = run.answers.back();
    return {last["error"].IsString() ? last["error"].AsString() : "", last["t"].AsNumber()};
}

TEST(DamagedAssets, AFileThatTheStartNeedsEndsTheGameAtOnceNamingIt) {
    struct Case {
        std::vector<std::string> options;
        const char* hud;
        const char* file;
        std::optional<std::string> replacement;
        const char* named;
    };
    const Case cases[] = {
        {{"--gym", "--set", "consent_answer=1"}, "GYM_HUD", "models/people/crowd_man.glb", std::nullopt, "models/people/crowd_man"},
        {{"--gym"}, "GYM_HUD", "UI/Game/rounded.png", "garbage", "UI/Game/rounded.png: not a PNG picture"},
        // No consent has been given, so the form comes first.
        {{}, "GAME", "UI/Game/rounded.png", "garbage", "UI/Game/rounded.png: not a PNG picture"},
    };
    for (const Case& test : cases) {
        // The assets have to live until RunPlaytest returns, since the child process reads from
        // their root.
        const DamagedAssets assets(test.file, test.replacement);
        std::vector<std::string> arguments = test.options;
        arguments.insert(arguments.end(), {"--assets", assets.root()});
        const PlaytestRun run = RunPlaytest(arguments, fmt::format("until {} 10\n", test.hud));
        const auto [refusal, seconds] = Ending(run);
        EXPECT_EQ(run.status, 1) << test.file << "\n" << run.log;
        EXPECT_THAT(refusal, HasSubstr("the game has ended")) << test.file;
        EXPECT_THAT(refusal, HasSubstr(test.named));
        // The script would wait up to 10, so a time below 1 tells a game that ended by itself from
        // a wait that ran out.
        EXPECT_LT(seconds, 1) << test.file;
    }
}

TEST(DamagedAssets, WithNoFontTheGameEndsAtOnceSayingSo) {
    const engine::TempFolder empty;
    // The child inherits this through environ. It is unset right after the run, or the later tests
    // of this process would start their games without fonts too.
    setenv("FONTCONFIG_SYSROOT", empty.path().c_str(), 1);
    const PlaytestRun run = RunPlaytest({"--set", "consent_answer=1"}, "until GAME 10\n");
    unsetenv("FONTCONFIG_SYSROOT");

    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(Ending(run).first, HasSubstr("no font is installed, not even one in place of \"M PLUS 1:black\""));
}

} // namespace
} // namespace test
