/*
 * Runs races from the workout's button through the countdown and the finish to the settlement, and
 * checks what is paid, saved and shown afterwards. The saved button levels decide who wins, as the
 * races are really simulated. Fixtures build on each other: RaceScreens enters and finishes a
 * race, LastRival prepares the end of a theme, and SeriesEnd also wins that race. Tests that
 * restart the game send a list of commands and read the answers by position, where index 0 belongs
 * to "until GAME".
 */
#include "core/race/RaceManager.h"
#include "core/state/AdGlobalBuffer.h"
#include "core/tables/GameDataManager.h"
#include "core/workout/FitnessRides.h"
#include "core/workout/PumvaleManager.h"
#include "foundation/ui/WindowManager.h"
#include "scenarios/screens/Screens.h"
#include "ui/WindowId.h"

namespace pumvale {

namespace {

class RaceScreens : public Screens {
protected:
    /// Strong enough to beat the first rival with no tap.
    void StartStrong(int coupons = 0) { Start({{"button_lv", Levels(0, 8, 8)}, {"coupon_cnt", coupons}, {"first_lvup", 1}}); }

    // The wait lasts about as long as the countdown, during which taps do not count. Tests that
    // depend on the race being under way also poll isRacing().
    void EnterRace() {
        Do("tap GAME/comFitness/btnRace");
        Do("wait 2.5");
    }

    void RaceToSettlement(bool taps = false) {
        EnterRace();
        // With taps on, this is 40 taps 0.2 seconds apart, about eight seconds of tapping. Without
        // them the condition fails at once and the race runs by itself.
        for (int tap = 0; taps && tap < 40; ++tap) {
            Do("tap RACE/clickArea");
            Do("wait 0.2");
        }
        Do("until SETTLEMENT 200");
    }

    // The pointer rests at -102 and ends at 102, so a full sweep is 204.
    static float Pointer() { return At("RACE/comDial/pointer").rotation(); }
    // Gives the rival that is current at the time of the call. A win moves it on, so figures of
    // the rival being raced must be copied before the finish.
    static const RaceLevelData& Rival() { return GameDataManager::Inst().GetRaceLevelData(); }
};

TEST_F(RaceScreens, TapsCountFromTheEndOfTheCountdownAndSwingTheDial) {
    StartStrong();
    Do("tap GAME/comFitness/btnRace");
    Do("until RACE");
    Do("tap RACE/clickArea");
    Do("wait 1");
    // The tap made during the countdown must leave the pointer at rest.
    EXPECT_EQ(Pointer(), -102);
    EXPECT_FALSE(Sees("GAME/comFitness"));

    Do("wait 1.5");
    EXPECT_TRUE(Sees("RACE/comFinger"));
    EXPECT_FALSE(Sees("RACE/comAceProps")) << "it comes with the first win";
    const float before = Pointer();
    Do("tap RACE/clickArea");
    Do("wait 0.2");
    const HandBtnData& hand = GameManager::inst()->GetHandBtnData();
    // One tap moves the pointer by the share clickSpeed / swimSpeedAdd of the sweep. If that share
    // were a tenth, it would move by 20.4.
    EXPECT_NEAR(Pointer() - before, 204 * hand.clickSpeed / hand.swimSpeedAdd, 1.5f);
    EXPECT_FALSE(Sees("RACE/comFinger"));

    // Four seconds without a tap bring the finger hint back. The rival must have moved as well, or
    // being ahead of it would prove little.
    Do("wait 4");
    EXPECT_TRUE(Sees("RACE/comFinger"));
    EXPECT_GT(At("RACE/comGamePrg/player").x(), At("RACE/comGamePrg/ai").x());
    EXPECT_GT(At("RACE/comGamePrg/ai").x(), 0);
}

TEST_F(RaceScreens, ABoostIsSpentAndAskingForAnotherPausesTheRaceForAnOffer) {
    // The boost button comes with the first win, hence gym level 2. With a single boost in stock,
    // the first tap spends it and the second has to open the offer.
    Start({{"gym_level", 2}, {"ace_props", 1}});
    EnterRace();
    Do("tap RACE/comAceProps");
    Do("wait 3.1");
    EXPECT_EQ(Pointer(), 102);
    EXPECT_EQ(Text("RACE/comAceProps/txtNum"), "×0");

    Do("tap RACE/comAceProps");
    Do("until DOPING_POPUP");
    // The player's place is read twice, a second apart, to show that the race stands still under
    // the offer, and once more after it closes to show that it goes on.
    const float paused = At("RACE/comGamePrg/player").x();
    Do("wait 1");
    EXPECT_EQ(At("RACE/comGamePrg/player").x(), paused);
    Do("tap DOPING_POPUP/btnNoAd");
    Do("wait 1");
    EXPECT_GT(At("RACE/comGamePrg/player").x(), paused);
    EXPECT_EQ(Saved("first_popup_window"), 0);
}

TEST_F(RaceScreens, TheDialClimbsByItselfAfterARaceThatEndedInASwing) {
    StartStrong();
    EnterRace();
    Do("wait 2");
    Do("tap RACE/clickArea");
    // Ends the race right after the tap, with no wait, so the swing is still running. If its state
    // were carried over, the pointer would not climb untouched in the next race.
    RaceManager::inst()->CrossLine(nullptr);
    Do("until SETTLEMENT");
    Do("wait 1");
    Do("tap SETTLEMENT/btnGetMoney");
    Do("wait 1");

    EnterRace();
    const float before = Pointer();
    Do("wait 1");
    EXPECT_GT(Pointer(), before);
}

TEST_F(RaceScreens, AWinPaysAndBringsTheNextRival) {
    StartStrong();
    // Copied before the race, because after the win Rival() already describes the next one.
    const int reward = Rival().winMoney;
    RaceToSettlement();
    Do("wait 1.1");
    EXPECT_EQ(Text("SETTLEMENT/txtRank"), "1");
    // The percentage is cut to a whole number: one win out of 7 races would read 14%.
    EXPECT_EQ(Text("SETTLEMENT/lblSkinProcess"), fmt::format("{}%", 100 / GameDataManager::Inst().raceNums()));

    Do("tap SETTLEMENT/btnGetMoney");
    Do("wait 1");
    EXPECT_EQ(Money(), reward);
    EXPECT_EQ(Saved("gym_level"), 2);
    EXPECT_EQ(Text("GAME/comFitness/btnRace/txtAiPower"), std::to_string(Rival().aiPower));
    // Holding must earn again, which shows that the workout has taken over from the race.
    Do("press GAME/clickArea");
    EXPECT_GT(EarnedIn(2), 0);
}

TEST_F(RaceScreens, TheMultipliedRewardIsWhatTheButtonShowsAndRulesOutThePlainOne) {
    // Two coupons, so that paying with one leaves 1. A second payment would leave 0 and be
    // noticed.
    StartStrong(2);
    RaceToSettlement();
    Do("wait 1");
    Do("tap SETTLEMENT/btnPlay");
    const std::string shown = Text("SETTLEMENT/btnPlay/txtMoney");
    // These go through driver.Run because a refusal is the expected outcome and is read from "ok".
    EXPECT_FALSE(driver.Run("tap SETTLEMENT/btnGetMoney")["ok"].AsBool());
    EXPECT_FALSE(driver.Run("tap SETTLEMENT/btnPlay")["ok"].AsBool());
    EXPECT_EQ(Text("SETTLEMENT/comMoney"), "0") << "the counter waits for the notes";

    Do("wait 2");
    EXPECT_FALSE(IsShown("SETTLEMENT"));
    // Both texts are compared as shown, so the button and the counter must also shorten large
    // amounts in the same way.
    EXPECT_EQ(Text("GAME/comMoney"), shown);
    EXPECT_EQ(Saved("coupon_cnt"), 1);
}

TEST_F(RaceScreens, ALossDoesNotEndASeriesWhoseLastWinWasNeverSettled) {
    // The index 999 stands for a series already at its end, whatever its length, while levels this
    // low still lose the race.
    Start({{"gym_level", 2}, {"race_ai_idx", 999}, {"coin_cnt", 50}, {"button_lv", Levels(0, 3, 3)}});
    RaceToSettlement();
    Do("wait 2");
    EXPECT_EQ(Text("SETTLEMENT/txtRank"), "2");
    Do("tap SETTLEMENT/btnGetMoney");
    // After a loss the rival stays, so Rival() can still be read here.
    EXPECT_EQ(Money(), 50 + Rival().loseMoney);
    // The default of 1 covers a theme that was never written to the settings.
    EXPECT_EQ(engine::Settings::GetInt("game_theme", 1), 1);
}

/// Where the way from the start of a race back to the workout is cut short, by a quit or by a kill.
enum class QuitAt { OverTheLine, BeforeTheSettlementOpens, OnTheSettlement, KilledOnTheSettlement, AfterCollecting, OnALoss };

class PrizeAtQuit : public RaceScreens, public testing::WithParamInterface<QuitAt> {};

// The result must be the same wherever the run is cut short: 674 plus the prize after one restart,
// and still that after a second. Prize and rival therefore cannot depend on the collect button,
// nor be booked again at the next start.
TEST_P(PrizeAtQuit, IsWhatCollectPaysOnceAndTheRivalCountsOnce) {
    constexpr int MONEY = 674;
    const bool wins = GetParam() != QuitAt::OnALoss;
    // Levels 0, 8, 8 win without a tap and 0, 0, 0 lose, so the outcome needs no input.
    Start({{"gym_level", 2}, {"coin_cnt", MONEY}, {"button_lv", wins ? Levels(0, 8, 8) : Levels(0, 0, 0)}});
    const int prize = wins ? Rival().winMoney : Rival().loseMoney;
    const int first = Rival().aiPower;
    // The two early cases step in small waits and stop as soon as their moment is reached.
    // RaceToSettlement would run past it, and the assertion below checks that the settlement has
    // not opened.
    if (GetParam() == QuitAt::OverTheLine || GetParam() == QuitAt::BeforeTheSettlementOpens) {
        EnterRace();
        while (!RaceManager::inst()->isRacing()) Do("wait 0.1");
        while (RaceManager::inst()->isRacing()) Do("wait 0.05");
        // The frame in which the race's window has closed, and the settlement waits for its package.
        while (GetParam() == QuitAt::BeforeTheSettlementOpens && !WindowManager::IsOpening(WindowId::SETTLEMENT)) Do("wait 0.016");
        ASSERT_FALSE(IsShown("SETTLEMENT"));
    } else {
        RaceToSettlement();
        Do("wait 1");
        ASSERT_EQ(Text("SETTLEMENT/txtRank"), wins ? "1" : "2");
    }
    if (GetParam() == QuitAt::AfterCollecting) Do("tap SETTLEMENT/btnGetMoney");

    const int next = Rival().aiPower;
    // Rivals are told apart by their power, so this relies on neighbouring rivals differing in it.
    EXPECT_EQ(next != first, wins);

    // In the other five cases Restart alone ends the run.
    if (GetParam() == QuitAt::KilledOnTheSettlement) Kill();
    // The answers used are 1 for the state, 2 for the button's text and 3 for the gym level.
    const auto answers = Restart("until GAME\nstate\nlook GAME/comFitness/btnRace/txtAiPower\npref gym_level");
    EXPECT_EQ(answers[1]["money"].AsInteger(), MONEY + prize);
    EXPECT_EQ(answers[2]["text"].AsString(), std::to_string(next));
    EXPECT_EQ(answers[3]["value"].AsInteger(), 3) << "the gym grows after every race, once";
    EXPECT_EQ(Restart("until GAME\nstate")[1]["money"].AsInteger(), MONEY + prize) << "the prize is paid once";
}

// The enumerators name the cases, so a failure tells where the run was cut. GoogleTest needs these
// names to be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(, PrizeAtQuit,
                         testing::Values(QuitAt::OverTheLine, QuitAt::BeforeTheSettlementOpens, QuitAt::OnTheSettlement,
                                         QuitAt::KilledOnTheSettlement, QuitAt::AfterCollecting, QuitAt::OnALoss),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

/// Strong enough to beat the last rival of the first theme with taps.
class LastRival : public RaceScreens {
protected:
    void StartAtTheLastRival() {
        Start({{"gym_level", 2},
               {"race_ai_idx", 999},
               {"coin_cnt", 1'000'000},
               {"decorateitem_idx", 0},
               {"button_lv", Levels(999, 999, 30)}});
        // These calls need the running game, so they follow Start. Decoration 0 comes from the
        // save and the loop begins at 1. The upgrades, the decorations and the income boost give
        // the next theme something to clear.
        for (int level = 0; level < 3; ++level) GameManager::inst()->BtnLvUp(BtnType::Foot, 1, true);
        for (int index = 1; index < GameDataManager::Inst().decorateNum(); ++index) PumvaleManager::inst()->DecorateItemUnLock(index);
        AdGlobalBuffer::inst().AddIncome();
    }
};

TEST_F(LastRival, QuittingOverTheLineStillStartsTheNextTheme) {
    StartAtTheLastRival();
    EnterRace();
    while (!RaceManager::inst()->isRacing()) Do("wait 0.1");
    while (RaceManager::inst()->isRacing()) Do("tap RACE/clickArea");
    ASSERT_FALSE(IsShown("SETTLEMENT"));

    // The settlement was never shown, so the change of theme has to be made by the next start at
    // the latest, without a button. The million coins and the prize are both gone by then.
    const auto answers = Restart("until GAME\npref game_theme\npref race_ai_idx\npref gym_level\nstate");
    EXPECT_EQ(answers[1]["value"].AsInteger(), 2);
    EXPECT_EQ(answers[2]["value"].AsInteger(), 0);
    EXPECT_EQ(answers[3]["value"].AsInteger(), 3);
    EXPECT_EQ(answers[4]["money"].AsInteger(), 0) << "the money goes with the theme";
}

/// The last rival of the first theme has just been beaten.
class SeriesEnd : public LastRival {
protected:
    // GoogleTest runs this before each test body, so both tests begin with the settlement of the
    // last race open.
    void SetUp() override {
        StartAtTheLastRival();
        RaceToSettlement(true);
    }
};

TEST_F(SeriesEnd, TheNextThemeStartsAfreshAndOutOfTheRace) {
    Do("wait 0.5");
    // The end of a series offers neither button here. SETTLEMENT_POPUP follows by itself and leads
    // on.
    EXPECT_FALSE(Sees("SETTLEMENT/btnPlay"));
    EXPECT_FALSE(Sees("SETTLEMENT/btnGetMoney"));
    Do("until SETTLEMENT_POPUP");
    Do("tap SETTLEMENT_POPUP/btnGo");
    Do("wait 1");

    EXPECT_EQ(GameManager::inst()->gameTheme(), ThemeType::Bike_Run);
    EXPECT_EQ(Text("GAME/comMoney"), "0");
    EXPECT_EQ(Text("GAME/comFitness/btnMuscleLv1/txtLv"), "Lv 1");
    EXPECT_TRUE(At("GAME/comFitness/btnMuscleLv1").touchable());
    // An item turns to page 2 when it is bought, so page 1 shows that the unlocked decorations
    // were taken back.
    EXPECT_EQ(Page("GAME/comRidesSelect/lstRides/0", "ctrlControl"), 1);
    EXPECT_FALSE(AdGlobalBuffer::inst().IsStopTiming());
    EXPECT_FALSE(RaceManager::inst()->startRace());

    Do("press GAME/clickArea");
    EXPECT_GT(EarnedIn(2), 0);
    // Two seconds of holding from an empty bar give twice the rise per second. A larger value
    // would mean that fatigue was carried over.
    EXPECT_NEAR(Fatigue(), 2 * GameManager::inst()->GetFootBtnData().fatigueUpSpeed, 1);
}

TEST_F(SeriesEnd, QuittingBeforeTheButtonStillStartsAfresh) {
    Do("until SETTLEMENT_POPUP");
    // The ride is already back to skin 0 while the popup waits, before btnGo is tapped.
    EXPECT_EQ(PumvaleManager::inst()->curFitnessRides()->skinId(), 0);
    const auto answers = Restart("until GAME\npref game_theme\nlook GAME/comFitness/btnMuscleLv2/txtLv\npref player_muscle_data\nstate\n");
    EXPECT_EQ(answers[1]["value"].AsInteger(), 2);
    EXPECT_EQ(answers[2]["text"].AsString(), "Lv 1");
    // No digit from 1 to 9 means that each stored number is zero, without tying the test to the
    // layout of the string.
    EXPECT_THAT(answers[3]["value"].AsString(), testing::Not(testing::ContainsRegex("[1-9]")));
    EXPECT_EQ(answers[4]["money"].AsInteger(), 0);
}

} // namespace

} // namespace pumvale
