#include "engine/storage/AtomicFile.h"
#include "scenarios/Scenario.h"

namespace pumvale {
namespace {

namespace fs = std::filesystem;

/// The parameter is a file that the start cannot do without.
class BrokenAssets : public testing::TestWithParam<const char*> {};

TEST_P(BrokenAssets, EndTheStartWithTheNameOfAFileThatIsMissingOrMalformed) {
    const engine::TempFolder assets;
    fs::copy(PUMVALE_SOURCE_DIR "/assets", assets.path(), fs::copy_options::recursive);
    const fs::path file = assets.path() / GetParam();

    for (const bool isMissing : {false, true}) {
        fs::remove(file);
        if (!isMissing) engine::ReplaceFile(file, "[{<");
        const test::PlaytestRun run = test::RunPlaytest({"--assets", assets.path(), "--set", "consent_answer=1"}, "until GAME 5\n");
        EXPECT_GT(run.status, 0) << isMissing;
        EXPECT_THAT(run.log, testing::HasSubstr(fs::path(GetParam()).replace_extension().string()));
        EXPECT_LT(run.answers.at(0)["t"].AsNumber(), 1) << "it must not sit waiting";
    }
}

INSTANTIATE_TEST_SUITE_P(StartUp, BrokenAssets,
                         testing::Values("bundle/footBtnData.json", "bundle/raceLevelData1.json", "scenes/Pumvale.json",
                                         "prefabs/levels/squat_swim.json", "UI/Preload/package.xml", "UI/Game/package.xml"));

} // namespace
} // namespace pumvale
