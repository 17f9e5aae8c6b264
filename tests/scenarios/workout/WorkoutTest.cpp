/*
 * Checks training as the player sees it: money by the tick, rest, boosts, muscles, bursts and
 * decorations. Input goes through touches on the training area and the buttons, or straight to
 * `game()` where touch is not the point. Results are read from the game state, from the avatar's
 * animator and active objects, and from the save. Times are tied to the tables where possible, so
 * that a change of balance does not break the tests.
 */
#include "core/effects/EmojiPlayer.h"
#include "core/state/AdGlobalBuffer.h"
#include "core/workout/DecorateItem.h"
#include "core/workout/FitnessPlayer.h"
#include "core/workout/FitnessRides.h"
#include "core/workout/PumvaleManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/base/MsgType.h"
#include "scenarios/workout/WorkoutScenario.h"

namespace pumvale {
namespace {

using engine::Settings;
using testing::ElementsAre;
using testing::Optional;
using Workout = WorkoutScenario;

// Looks the animator up again on each call, so a test can ask before and after the avatar changes.
// The workout must have started, as the result is dereferenced.
engine::Animator& AvatarAnimator() {
    return *FitnessPlayer::inst()->object().GetComponentInChildren<engine::Animator>();
}

bool IsBarbellInHand() {
    return FitnessPlayer::inst()->object().Find("**/Barbell")->activeInHierarchy();
}

TEST_F(Workout, HoldingEarnsUntilTheRestAndGoesOnAfterIt) {
    Start();
    Wait(1);
    EXPECT_EQ(game().money(), 0);

    Press(TRAINING_AREA);
    // Fatigue climbs to 100 at `fatigueUpSpeed` per second, so a speed of 5 would take 20 seconds.
    // The extra 0.4 seconds lead into the rest, where the animation is "Pant".
    Wait(100 / game().GetFootBtnData().fatigueUpSpeed + 0.4f);
    const int beforeRest = game().money();
    EXPECT_GT(beforeRest, 0);
    EXPECT_EQ(AvatarAnimator().stateName(), "Pant");
    EXPECT_FALSE(IsBarbellInHand());
    // Still inside the rest: the finger stays down, but no money may come in. After the 2 further
    // seconds below, training has gone on without a new touch.
    Wait(1.4f);
    EXPECT_EQ(game().money(), beforeRest);

    Wait(2);
    EXPECT_GT(game().money(), beforeRest);
    EXPECT_EQ(AvatarAnimator().stateName(), "Squat");
    EXPECT_TRUE(IsBarbellInHand());
    EXPECT_EQ(Settings::GetInt("coin_cnt"), game().money());
}

TEST_F(Workout, BoostsDoubleThePayOfATickAndTheSpeed) {
    // Starts from money level 9, so the pay of a tick comes from a higher row of the table than a
    // new game would use.
    SaveLevels(9, 0, 0);
    Start();
    AdGlobalBuffer::inst().AddIncome();
    AdGlobalBuffer::inst().AddSkill();
    std::vector<int> totals;
    // Notes the total at each change, which makes single ticks visible and not just the sum at the
    // end.
    MsgType::MONEY_CHANGE += {&game(), [&] { totals.push_back(game().money()); }};

    Press(TRAINING_AREA);
    Wait(0.4f);
    // With 10 in the table, a doubled tick pays 20. The 0.4 seconds hold two ticks, so the noted
    // totals would be 20 and 40.
    const int tip = 2 * game().GetMoneyBtnData().money;
    EXPECT_THAT(totals, ElementsAre(tip, 2 * tip));
    EXPECT_FLOAT_EQ(AvatarAnimator().speed, 2 * game().GetHandBtnData().maxFitnessSpeed);
}

TEST_F(Workout, EachButtonGrowsItsOwnMusclesAndThePowerForGood) {
    Settings::SetInt("coin_cnt", 1000);
    Start();
    const int firstPower = power();

    Tap(FOOT_BUTTON);
    const int legs = game().GetFootBtnData().musclePower;
    // The foot button fills entries 3 and 4 and leaves the other five at 0; the hand button below
    // fills exactly those five.
    EXPECT_THAT(SavedList("player_muscle_data"), Optional(ElementsAre(0, 0, 0, legs, legs, 0, 0)));
    const int secondPower = power();
    EXPECT_GT(secondPower, firstPower);

    Tap(HAND_BUTTON);
    Tap(HAND_BUTTON);
    const int arms = game().GetHandBtnData().musclePower;
    // After two taps the arms hold the figure of the current level, not the sum of both taps, and
    // the legs keep theirs.
    EXPECT_THAT(SavedList("player_muscle_data"), Optional(ElementsAre(arms, arms, arms, legs, legs, arms, arms)));
    // The order is money, hand, foot, as in `SaveLevels`.
    EXPECT_THAT(SavedList("button_lv"), Optional(ElementsAre(0, 2, 1)));
    EXPECT_GT(power(), secondPower);

    const engine::Json before = Do("state");
    // The new run knows just what was saved, so equal money and power show that nothing was lost
    // on the way.
    const engine::Json after = Restart("until GAME\nstate").back();
    EXPECT_EQ(after["money"], before["money"]);
    EXPECT_EQ(after["power"], before["power"]);
}

TEST_F(Workout, BurstsThatWereKeptWaitingPlayOneAfterAnother) {
    Start();
    const auto bursts = [] { return std::ranges::count(Shown<engine::ParticleSystem>(), "Arrows"); };
    // Passing false leaves the bursts waiting until `PlayLvUp`. Two levels and one level make
    // three bursts.
    game().BtnLvUp(BtnType::Hand, 2, false);
    game().BtnLvUp(BtnType::Foot, 1, false);
    EXPECT_EQ(bursts(), 0);

    EmojiPlayer::inst()->PlayLvUp();
    // One more burst may appear in each 0.35 seconds. The repeated 3 checks that nothing follows
    // after the last one.
    for (const int played : {1, 2, 3, 3}) {
        Wait(0.35f);
        EXPECT_EQ(bursts(), played);
    }
}

/// The parameter says whether the decorations are bought now or come from the save.
class Decorations : public WorkoutScenario, public testing::WithParamInterface<bool> {};

TEST_P(Decorations, GiveTheSameRoomAndBonusesBoughtOrRestored) {
    SaveLevels(25, 0, 0);
    if (GetParam()) {
        Settings::SetInt("coin_cnt", 10'000'000);
        Start();
        EXPECT_THAT(Shown<DecorateItem>(), testing::SizeIs(2)) << "only the floor and the ride";
        // Buys rows 0 to 7, which is the state that the other branch restores with an index of 7.
        for (int row = 0; row < 8; ++row) BuyDecoration(row);
        EXPECT_THAT(Settings::GetString("rides_inst"), testing::HasSubstr(R"("skinId":3)"));
    } else {
        Settings::SetInt("decorateitem_idx", 7);
        Settings::SetString("rides_inst", R"({"allRides":[{"numSlot":101,"utcUnlocked":"1","skinId":3}]})");
        Start();
    }

    const PumvaleManager& workout = *PumvaleManager::inst();
    EXPECT_THAT(Shown<DecorateItem>(), testing::SizeIs(6));
    EXPECT_THAT(Shown<FitnessModelControl>(), ElementsAre("Look3"));
    // The bonus is applied to the table's figure and the fraction is cut off: 7 would give 11.2
    // and pay 11.
    EXPECT_EQ(workout.fitnessMoney(), static_cast<int>(game().GetMoneyBtnData().money * 1.6f));
    EXPECT_FLOAT_EQ(workout.raceSpeedAddition(), 1.1f);
    // Without decorations the limit is 100, so the bonus adds 30.
    EXPECT_FLOAT_EQ(FitnessPlayer::inst()->maxFatigueValue(), 130);

    // Trains without a finger on the screen, so the speed below can be read with no touch
    // involved.
    AdGlobalBuffer::inst().AddAutotap();
    Wait(3);
    // The three factors multiply to about 1.716; adding the bonuses up would give 1.6.
    EXPECT_FLOAT_EQ(AvatarAnimator().speed, game().GetHandBtnData().maxFitnessSpeed * 1.1f * 1.2f * 1.3f);
}

INSTANTIATE_TEST_SUITE_P(Workout, Decorations, testing::Bool());

} // namespace
} // namespace pumvale
