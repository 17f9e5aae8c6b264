/*
 * Holds and releases the workout's touch area and follows the money, the fatigue bar and the
 * finger hints over time. Fatigue rises while training and forces a rest near its maximum, and
 * several tests use TrainUntilRest to reach that point before they change something. Expected
 * fatigue is computed as seconds times fatigueUpSpeed, so it follows the tables.
 */
#include "core/state/AdGlobalBuffer.h"
#include "core/tables/TableRows.h"
#include "core/workout/FitnessPlayer.h"
#include "scenarios/screens/Screens.h"
#include "ui/hud/PumvaleFrameWindow.h"

namespace pumvale {

namespace {

class Training : public Screens {
protected:
    /// Runs until the bar starts to fall again.
    void TrainUntilRest() {
        // Starting from -1 lets an empty bar pass the first check. Each pass stores the value and
        // moves 0.05 seconds on, until the bar no longer rises. Something must be training
        // already, or the loop ends at once and the assertion below fails.
        for (float before = -1; Fatigue() > before;) {
            before = Fatigue();
            Do("wait 0.05");
        }
        ASSERT_GT(Fatigue(), 0.9f * FitnessPlayer::inst()->maxFatigueValue());
    }
};

TEST_F(Training, HoldingEarnsAndTiresAndLettingGoRecovers) {
    Start();
    EXPECT_TRUE(Sees("GAME/comFinger"));

    Do("press GAME/clickArea");
    EXPECT_GT(EarnedIn(2), 0);
    EXPECT_NEAR(Fatigue(), 2 * GameManager::inst()->GetFootBtnData().fatigueUpSpeed, 1);
    EXPECT_FALSE(Sees("GAME/comFinger"));
    EXPECT_EQ(Saved("first_tap"), 1);

    Do("release");
    EXPECT_EQ(EarnedIn(1), 0);
    EXPECT_FALSE(Sees("GAME/comFinger")) << "it waits for an empty bar";
    EXPECT_EQ(Text("GAME/comMoney"), std::to_string(Money()));
    Do("wait 2");
    EXPECT_EQ(Fatigue(), 0);
    EXPECT_TRUE(Sees("GAME/comFinger"));
}

TEST_F(Training, AfterTheRestItGoesOnOnlyIfTheFingerStayedDown) {
    Start();
    Do("press GAME/clickArea");
    TrainUntilRest();
    // The rest outlasts these 1.8 seconds and is over within the next two, where earning resumes.
    EXPECT_EQ(EarnedIn(1.8f), 0);
    EXPECT_GT(EarnedIn(2), 0);

    TrainUntilRest();
    Do("release");
    Do("press GAME/clickArea");
    // Four seconds is longer than the rest, so a touch that was merely delayed would have earned
    // by now.
    EXPECT_EQ(EarnedIn(4), 0) << "a touch that begins during the rest does not count";
    EXPECT_TRUE(Sees("GAME/comFinger"));
}

TEST_F(Training, LosingTheFocusLetsGo) {
    Start();
    Do("press GAME/clickArea");
    Do("pause");
    Do("resume");
    EXPECT_EQ(EarnedIn(2), 0);
}

TEST_F(Training, EachOfATicksTwoTipsPaysInFullAndIsUsedAgain) {
    Start();
    // Taken before the first tip. The count must be the same after 20 ticks, which holds only if
    // finished tips are reused or removed.
    const int widgets = ui::Stage::widgetCount();
    for (int tick = 0; tick < 20; ++tick) {
        PumvaleFrameWindow::Inst()->CreatMoneyTipsUI(7);
        PumvaleFrameWindow::Inst()->CreatPowerUpUI(MuscleType::Thigh, 2.5f);
        // The total grows by 14 a tick: 14, 28 and so on up to 280.
        EXPECT_EQ(Money(), 14 * (tick + 1));
        Do("wait 0.3");
    }
    EXPECT_EQ(ui::Stage::widgetCount(), widgets);
}

TEST_F(Training, ANewRideEndsARestOnce) {
    Start();
    Do("press GAME/clickArea");
    TrainUntilRest();
    PumvaleFrameWindow::Inst()->ChangeRides();
    Do("wait 3");
    EXPECT_NEAR(Fatigue(), 3 * GameManager::inst()->GetFootBtnData().fatigueUpSpeed, 1) << "the old drain must not empty the bar again";
}

TEST_F(Training, AFingerLiftedDuringAutomaticTrainingIsUpWhenTheBoostEnds) {
    Start({{"global_buffer", R"({"durAutotap":4})"}});
    Do("tap GAME/clickArea");
    EXPECT_GT(EarnedIn(2), 0);
    // The boost lasts 4 seconds. The wait in Start and these two steps use it up, so the last
    // measurement sees the finger alone.
    Do("wait 2");
    EXPECT_EQ(EarnedIn(6), 0);
}

TEST_F(Training, AutomaticTrainingWaitsForTheEndOfARest) {
    Start();
    Do("press GAME/clickArea");
    TrainUntilRest();
    Do("release");
    AdGlobalBuffer::inst().AddAutotap();
    EXPECT_EQ(EarnedIn(1.8f), 0);
    EXPECT_GT(EarnedIn(2), 0);
}

TEST_F(Training, TheGuideLeadsFromHoldingToTheFirstUpgradeToTheFirstRace) {
    Start();
    EXPECT_TRUE(Sees("GAME/fitnessGuidePos/comFinger2/finger"));
    EXPECT_FALSE(Sees("GAME/comFitness/btnRace"));
    EXPECT_FALSE(Sees("GAME/comFitness/btnRides"));

    // The guide moves on at once when the money arrives, with no wait needed. The race and ride
    // buttons are checked after power has caught up with the rival's.
    GameManager::inst()->AddMoney(100'000);
    EXPECT_TRUE(Sees("GAME/comFitness/lvUpGuidePos/comFinger2/finger"));
    Do("tap GAME/comFitness/btnMoneyLv");
    EXPECT_FALSE(Sees("GAME/comFitness/lvUpGuidePos/comFinger2/finger"));

    while (Do("state")["power"].AsInteger() < Do("state")["rivalPower"].AsInteger()) Do("tap GAME/comFitness/btnMuscleLv2");
    Do("wait 1");
    EXPECT_TRUE(Sees("GAME/comFitness/raceGuidePos/comFinger2/finger"));
    EXPECT_TRUE(Sees("GAME/comFitness/btnRace"));
    EXPECT_TRUE(Sees("GAME/comFitness/btnRides"));
}

} // namespace

} // namespace pumvale
