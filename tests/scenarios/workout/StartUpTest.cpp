/*
 * Checks how the game starts when its assets, its save folder or the moment of start are not as
 * they should be. Tests that need a whole process call `RunPlaytest` with arguments and a script,
 * then judge the exit status, the log and the answers. The others run the game through `Scenario`,
 * so they can hold its data folder, expect an error or stop between two frames. Each disturbance
 * is made on a temporary copy or folder, or on the scenario's own data.
 */
#include "bots/WorkoutPlayer.h"
#include "core/state/GameManager.h"
#include "engine/app/Application.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Settings.h"
#include "foundation/ui/WindowManager.h"
#include "scenarios/Scenario.h"
#include "support/Disks.h"
#include "support/Errors.h"
#include "ui/WindowId.h"
#include "ui/hud/PumvaleFrameWindow.h"

namespace pumvale {
namespace {

namespace fs = std::filesystem;

/// The parameter is a file that the start cannot do without.
class BrokenAssets : public testing::TestWithParam<const char*> {};

TEST_P(BrokenAssets, EndTheStartWithTheNameOfAFileThatIsMissingOrMalformed) {
    const engine::TempFolder assets;
    // The whole asset folder is copied, so that one file can be broken while the source tree stays
    // whole.
    fs::copy(PUMVALE_SOURCE_DIR "/assets", assets.path(), fs::copy_options::recursive);
    const fs::path file = assets.path() / GetParam();

    // The first round leaves a file that cannot be parsed, the second leaves none. Both begin by
    // removing the file, and only the first puts something in its place.
    for (const bool isMissing : {false, true}) {
        fs::remove(file);
        if (!isMissing) engine::ReplaceFile(file, "[{<");
        // The stored consent answer keeps the consent window from holding up the start.
        const test::PlaytestRun run = test::RunPlaytest({"--assets", assets.path(), "--set", "consent_answer=1"}, "until GAME 5\n");
        EXPECT_GT(run.status, 0) << isMissing;
        // The extension is cut off before the search, so for "bundle/footBtnData.json" the log has
        // to contain "bundle/footBtnData".
        EXPECT_THAT(run.log, testing::HasSubstr(fs::path(GetParam()).replace_extension().string()));
        // The script would wait for 5 seconds, so an answer within the first second shows that the
        // start gave up by itself.
        EXPECT_LT(run.answers.at(0)["t"].AsNumber(), 1) << "it must not sit waiting";
    }
}

INSTANTIATE_TEST_SUITE_P(StartUp, BrokenAssets,
                         testing::Values("bundle/footBtnData.json", "bundle/raceLevelData1.json", "scenes/Pumvale.json",
                                         "prefabs/levels/squat_swim.json", "UI/Preload/package.xml", "UI/Game/package.xml"));

/// The parameter tells whether it is the gym.
class HealthyStart : public testing::TestWithParam<bool> {};

TEST_P(HealthyStart, WarnsOfNothingTheFirstTimeNorTheNext) {
    // Both runs share this folder: the second one starts from the save that the first one left.
    const engine::TempFolder data;
    std::vector<std::string> arguments{"--data-dir", data.path()};
    if (GetParam()) arguments.emplace_back("--gym");
    const std::string_view hud = GetParam() ? "GYM_HUD" : "GAME";
    // Only the first script taps the consent window. The second would not get to the HUD if the
    // consent were asked for again.
    for (const std::string& script :
         {fmt::format("until CONSENT\ntap CONSENT/btnAccept\nuntil {}\nwait 20\n", hud), fmt::format("until {}\nwait 20\n", hud)}) {
        const test::PlaytestRun run = test::RunPlaytest(arguments, script);
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_THAT(run.log, testing::Not(testing::AnyOf(testing::HasSubstr("warning: "), testing::HasSubstr("error: "))));
    }
}

INSTANTIATE_TEST_SUITE_P(StartUp, HealthyStart, testing::Bool(), [](const auto& info) { return info.param ? "Gym" : "Workout"; });

using SaveInUse = test::Scenario;

TEST_F(SaveInUse, RefusesASecondCopyOfTheGameWithAClearMessage) {
    // The fixture's own game already holds this data folder, so the second process meets a save in
    // use.
    const test::PlaytestRun second = test::RunPlaytest({"--data-dir", engine::Application::dataFolder}, "until GAME 5\n");
    EXPECT_EQ(second.status, 1);
    EXPECT_TRUE(second.answers.empty()) << "it must not start";
    EXPECT_THAT(second.log, testing::HasSubstr("another copy of the game is using the save"));
}

/// The data folder, broken before the game starts: full if the parameter says so, and read-only otherwise if the system allows it.
struct BrokenDataFolder {
    // If the system allows no mounts, a read-only folder cannot be made and both optionals stay
    // empty. The test takes that as its sign to skip.
    explicit BrokenDataFolder(bool isFull) {
        if (isFull)
            full.emplace();
        else if (test::ReadOnlyFolder::MayMount())
            readOnly.emplace(folder.path());
    }

    // Declared before the mount over it: members are destroyed in reverse order, so the mount goes
    // first and the folder can then be removed.
    engine::TempFolder folder;
    std::optional<test::FullDisk> full;
    std::optional<test::ReadOnlyFolder> readOnly;
};

// The order of the bases matters. The folder has to be broken before `Scenario` is given its path,
// and `WorkoutPlayer` comes last because it takes the driver.
class BrokenDisk : protected BrokenDataFolder,
                   public test::Scenario,
                   public testing::WithParamInterface<bool>,
                   protected bots::WorkoutPlayer {
protected:
    BrokenDisk() : BrokenDataFolder(GetParam()), Scenario({.launch = {.dataFolder = folder.path()}}), WorkoutPlayer(driver) {}
};

TEST_P(BrokenDisk, IsReportedOnceAndTheGamePlaysOn) {
    if (!full && !readOnly) GTEST_SKIP() << "this system allows no mounts";
    // Announced before the start, since the first attempt to save may already fail.
    test::ExpectError("progress cannot be saved");
    StartUp();
    Press(TRAINING_AREA);
    Wait(10);
    Release();
    // Training and then buying gives the game several reasons to save, while the error may be
    // reported just once.
    Tap(MONEY_BUTTON);
    Wait(10);
    EXPECT_GT(GameManager::inst()->money(), 0);
}

INSTANTIATE_TEST_SUITE_P(StartUp, BrokenDisk, testing::Bool(), [](const auto& info) { return info.param ? "Full" : "ReadOnly"; });

using HudOnItsWay = test::Scenario;

// The HUD is built a frame after it is asked for; the focus may go in between.
TEST_F(HudOnItsWay, LetsTheFocusGoBeforeItIsBuilt) {
    engine::Settings::SetInt("consent_answer", 1);
    // Steps one frame at a time to stop right between the request for the HUD and its building; a
    // longer wait could jump over that moment. The limit of 600 frames is about 9.6 seconds of
    // game time.
    for (int frame = 0; !WindowManager::IsOpening(WindowId::GAME); ++frame) {
        ASSERT_LT(frame, 600) << "the HUD was never asked for";
        Do("wait 0.016");
    }
    EXPECT_FALSE(PumvaleFrameWindow::Inst()) << "found before it is built";
    // Losing the focus here runs the game's handling of it while there is no HUD to be found. The
    // HUD must still be built after the focus returns.
    engine::Application::SetFocus(false);
    Do("wait 0.1");
    engine::Application::SetFocus(true);
    Do("until GAME 5");
    EXPECT_TRUE(PumvaleFrameWindow::Inst());
}

} // namespace
} // namespace pumvale
