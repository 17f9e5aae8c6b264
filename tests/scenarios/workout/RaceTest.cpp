/*
 * Plays whole races by touch, once in each theme, and checks what they pay, save and leave on the
 * scene. The usual path is `Start`, `EnterRace`, `FinishRace`, `LeaveSettlement`, and the stored
 * "race_ai_idx" tells who won, because a win moves it on to the next rival and a loss leaves it.
 * Tests choose the outcome through the button levels, either saved before `Start` or set in the
 * running game by `SetPower`. Some cross the line or pause out of turn to show that a race is
 * settled once.
 */
#include "core/camera/CameraManager.h"
#include "core/race/SpeedRace.h"
#include "core/race/runners/PlayerSpeedRaceControl.h"
#include "core/state/AdGlobalBuffer.h"
#include "core/tables/GameDataManager.h"
#include "core/workout/FitnessPlayer.h"
#include "core/workout/PumvaleManager.h"
#include "scenarios/workout/WorkoutScenario.h"

namespace pumvale {
namespace {

using engine::Settings;
using testing::Each;
using testing::ElementsAre;
using testing::Optional;

constexpr int TOP_LEVEL = 33;

// The row depends on the current theme and rival index, so it has to be read before a win if the
// beaten rival's figures are wanted afterwards.
const RaceLevelData& Rival() {
    return GameDataManager::Inst().GetRaceLevelData();
}

engine::Vec3 AvatarPosition() {
    return FitnessPlayer::inst()->transform().position();
}

/// The parameter is the theme: 1 swims and 2 runs.
class Race : public WorkoutScenario, public testing::WithParamInterface<int> {
protected:
    Race() {
        Settings::SetInt("game_theme", GetParam());
        Settings::SetInt("first_rate_us", 1);
        Settings::SetInt("gym_level", 2); // Before the first race, its button shows only to a player who can win.
    }

    /// Levels one button, and the other once that is at its highest, to the power nearest `wanted` from above or from below.
    void SetPower(BtnType first, int wanted, bool fromAbove) {
        const BtnType second = first == BtnType::Hand ? BtnType::Foot : BtnType::Hand;
        // Takes both buttons down to the bottom first, so the result does not depend on the levels
        // left by an earlier call.
        for (const BtnType type : {first, second}) game().BtnLvUp(type, -TOP_LEVEL, true);
        // Remembers which button took the latest step, because the step back below must undo that
        // one and not the other.
        BtnType last = first;
        while (power() < wanted) game().BtnLvUp(last = game().IsMaxLv(first) ? second : first, 1, true);
        // With a wanted power of 50 and steps that give 48 and then 53, the loop stops at 53. From
        // above that stays, from below one level is taken back to reach 48. An exact hit is kept
        // in both cases.
        if (!fromAbove && power() > wanted) game().BtnLvUp(last, -1, true);
    }
};

TEST_P(Race, AWinPaysOnceAndBringsTheNextRival) {
    SaveLevels(0, TOP_LEVEL, TOP_LEVEL);
    Start();
    const engine::Vec3 seat = AvatarPosition();
    const int prize = Rival().winMoney;

    EnterRace();
    FinishRace();
    Wait(15); // The rival comes in behind the settlement.
    LeaveSettlement();
    // Leaves time for a late arrival of the rival to reopen the settlement or pay again, which the
    // checks below would notice.
    Wait(5);

    EXPECT_EQ(game().money(), prize);
    EXPECT_EQ(Settings::GetInt("race_ai_idx"), 1);
    EXPECT_EQ(Settings::GetInt("gym_level"), 3);
    EXPECT_EQ(PumvaleManager::inst()->aceProps(), 1);
    // The avatar must be back at exactly the place where it trained before the race.
    EXPECT_EQ(AvatarPosition(), seat);
    EXPECT_FALSE(IsShown("SETTLEMENT"));

    EnterRace();
    FinishRace();
    EXPECT_EQ(Settings::GetInt("race_ai_idx"), 2);
    EXPECT_EQ(PumvaleManager::inst()->aceProps(), 1) << "only the first win gives a boost";
}

TEST_P(Race, ARunnerCrossingAgainOrFarTooFastFinishesOnce) {
    Start();
    const int prize = Rival().winMoney;
    EnterRace();
    Wait(2);
    engine::Transform& avatar = FitnessPlayer::inst()->transform();
    // Jumps over the line, back behind it and over it again. The short wait after each leap lets
    // the game run with the avatar in that place.
    for (const float leap : {5000, -5000, 5000}) {
        avatar.Translate({0, 0, leap});
        Wait(0.1f);
    }
    Until("SETTLEMENT");
    // An index of 1 means one win was counted; a second would have made it 2.
    EXPECT_EQ(Settings::GetInt("race_ai_idx"), 1);
    LeaveSettlement();
    EXPECT_EQ(game().money(), prize);
}

TEST_P(Race, TheRunnerSpeedsUpEvenIfTheLastRaceEndedInASwing) {
    Start();
    // Puts the control in the state that a race ending in mid-swing leaves behind. Entering the
    // next race has to clear it, or the runner would not speed up.
    PlayerSpeedRaceControl::Current()->SetIsRaceClick(true);
    EnterRace();
    Wait(3);
    // The course runs along z, so the distance covered in the one second that follows equals the
    // average speed in it.
    const float from = AvatarPosition().z;
    Wait(1);
    EXPECT_GT(AvatarPosition().z - from, game().GetFootBtnData().minSwimSpeed + 0.3f);
}

TEST_P(Race, APauseHoldsBothRunnersAndTheSettlement) {
    Start();
    EnterRace();
    Wait(2);
    RaceManager::inst()->StopRace();
    // Both positions are compared exactly, so even a small drift during the pause fails the test.
    const auto places = std::pair(AvatarPosition(), RaceManager::inst()->GetAiPos());
    Wait(1);
    EXPECT_EQ(std::pair(AvatarPosition(), RaceManager::inst()->GetAiPos()), places);

    // The line is crossed while the race is paused. The settlement must be held back, yet not
    // lost: it has to appear after `RecoverRace`.
    RaceManager::inst()->CrossLine(nullptr);
    Wait(0.5f);
    EXPECT_FALSE(IsShown("SETTLEMENT"));
    RaceManager::inst()->RecoverRace();
    Until("SETTLEMENT");
    LeaveSettlement();
    const engine::Vec3 seat = AvatarPosition();
    // Gives the rest of the race time to end. It must neither bring the settlement back nor move
    // the avatar off its seat.
    Wait(4);
    EXPECT_FALSE(IsShown("SETTLEMENT"));
    EXPECT_EQ(AvatarPosition(), seat);
}

TEST_P(Race, TheCourseShrinksAsItGrew) {
    SaveLevels(0, TOP_LEVEL, TOP_LEVEL);
    Start();
    std::vector<float> lengths;
    for (const int rival : {0, 5, 0}) {
        // Sets the rival anew in each round, because the result of the round before may have moved
        // the index. Going 0, 5, 0 shows that the longer road leaves nothing behind for the
        // shorter one.
        Settings::SetInt("race_ai_idx", rival);
        EnterRace();
        lengths.push_back(SpeedRace::Current()->roadLength());
        FinishRace();
        LeaveSettlement();
    }
    EXPECT_GT(lengths[1], lengths[0]);
    EXPECT_EQ(lengths[2], lengths[0]);
}

TEST_P(Race, ALossAfterAnUnsettledLastWinDoesNotEndTheSeries) {
    // At this index the next win ends the series, as `TheLastWinStartsTheOtherThemeFromNothing`
    // shows. Levels of 25 are too low to win here, so the race must pay the loser's money and keep
    // the theme.
    Settings::SetInt("race_ai_idx", 99);
    Settings::SetInt("coin_cnt", 5);
    SaveLevels(0, 25, 25);
    Start();
    EnterRace();
    FinishRace();
    Wait(2);
    LeaveSettlement();
    EXPECT_EQ(game().money(), 5 + Rival().loseMoney);
    EXPECT_EQ(Settings::GetInt("game_theme"), GetParam());
}

TEST_P(Race, TheLastWinStartsTheOtherThemeFromNothing) {
    SaveLevels(TOP_LEVEL, TOP_LEVEL, TOP_LEVEL);
    Settings::SetInt("race_ai_idx", 99);
    Settings::SetInt("decorateitem_idx", 7);
    Settings::SetInt("coin_cnt", 5000);
    Settings::SetString("player_muscle_data", R"({"Items":[100,100,100,100,100,100,100]})");
    // The slot number is 10 followed by the theme, so theme 1 saves slot 101 and theme 2 saves
    // slot 102.
    Settings::SetString("rides_inst", fmt::format(R"({{"allRides":[{{"numSlot":10{},"utcUnlocked":"1","skinId":3}}]}})", GetParam()));
    Start();
    EnterRace();
    FinishRace();

    // A quit from here on must find all of it saved.
    EXPECT_EQ(Settings::GetInt("game_theme"), 3 - GetParam());
    EXPECT_EQ(Settings::GetInt("decorateitem_idx"), -1);
    EXPECT_THAT((std::array{Settings::GetInt("race_ai_idx"), Settings::GetInt("coin_cnt")}), Each(0));
    EXPECT_THAT(SavedList("button_lv"), Optional(Each(0)));
    EXPECT_THAT(SavedList("player_muscle_data"), Optional(Each(0)));
    EXPECT_THAT(Settings::GetString("rides_inst"), testing::Not(testing::HasSubstr(R"("skinId":3)")));

    LeaveSettlement();
    EXPECT_EQ(static_cast<int>(game().gameTheme()), 3 - GetParam());
    EXPECT_THAT(Shown<FitnessModelControl>(), ElementsAre("Look0"));
    EXPECT_EQ(CameraManager::inst()->curCamera(), CineCameraId::Idle);
    // The timing of the boosts must run again once the race is left.
    EXPECT_FALSE(AdGlobalBuffer::inst().IsStopTiming());

    Press(TRAINING_AREA);
    Wait(2);
    Release();
    EXPECT_GT(game().money(), 0);
    // The new theme starts at level 0, so the player needs power again before the race that
    // follows can be won.
    SetPower(BtnType::Hand, rivalPower(), true);
    EnterRace();
    FinishRace();
    EXPECT_TRUE(CameraManager::IsTargetInScreen(AvatarPosition())) << "the camera follows the new avatar";
    EXPECT_EQ(Settings::GetInt("race_ai_idx"), 1);
}

// Arms give top speed, which takes time to reach, and legs give starting speed: the figure has to hold for either kind of player.
TEST_P(Race, TappingWinsAtARivalsPowerAndLosesAtFourFifthsOfIt) {
    Start();
    for (const BtnType favourite : {BtnType::Hand, BtnType::Foot}) {
        // Takes every second rival and leaves out the last, because beating that one would change
        // the theme in the middle of the loop. With 100 rivals this gives 1, 3 and so on up to 97.
        for (int rival = 1; rival < GameDataManager::Inst().raceNums() - 1; rival += 2) {
            for (const bool isStrong : {false, true}) {
                Settings::SetInt("race_ai_idx", rival);
                const int wanted = isStrong ? Rival().aiPower : Rival().aiPower * 4 / 5;
                // The rounding goes against neither claim: the strong player gets at least the
                // rival's power, the weak one at most four fifths of it. For a rival of 103 that
                // limit is 412 / 5 = 82 in whole numbers.
                SetPower(favourite, wanted, isStrong);
                SCOPED_TRACE(fmt::format("rival {} of power {} against {}", rival, Rival().aiPower, power()));
                EnterRace();
                FinishRace();
                EXPECT_EQ(Settings::GetInt("race_ai_idx") > rival, isStrong);
                LeaveSettlement();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Theme, Race, testing::Values(1, 2), testing::PrintToStringParamName());

} // namespace
} // namespace pumvale
