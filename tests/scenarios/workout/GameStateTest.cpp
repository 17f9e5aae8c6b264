/*
 * Checks how the game state limits, stores and restores amounts, records and levels. The tests
 * mostly call `game()` directly and then read either its getters or the stored settings, because a
 * right value in memory says nothing about what a restart would find. Where a test needs an
 * earlier save, it writes the settings before `Start`. `WildSave` does the same with extreme
 * numbers, then trains and races by touch to show that the loaded state can be played.
 */
#include "core/state/Amount.h"
#include "core/state/SavedProgress.h"
#include "core/workout/PumvaleManager.h"
#include "engine/app/Application.h"
#include "foundation/base/MsgType.h"
#include "scenarios/workout/WorkoutScenario.h"

#include <set>

namespace pumvale {
namespace {

using engine::Settings;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using GameState = WorkoutScenario;

// The value is also the index into the saved "moneyInHub" array, which is why 30 in this hub is
// stored as [0,0,30].
constexpr auto PILE = static_cast<MoneyHubID>(2);

TEST_F(GameState, AmountsStopAtZeroAndAtTheLargestInteger) {
    Start();
    // The second round asks for 4 more than fits, so each sum must stop at MAX_AMOUNT and not wrap
    // round to a negative number.
    for (const int amount : {MAX_AMOUNT - 1, 5}) {
        game().AddMoney(amount);
        game().AddGem(amount);
        game().AddCoupon(amount);
    }
    game().HFT(MAX_AMOUNT);
    EXPECT_THAT((std::array{game().money(), game().gem(), game().coupon()}), testing::Each(MAX_AMOUNT));

    // The largest negative step must end at 0. The default of -1 in the next check tells a stored
    // 0 from a key that was not written.
    game().AddMoney(std::numeric_limits<int>::min());
    EXPECT_EQ(Settings::GetInt("coin_cnt", -1), 0);
    // Spending MAX_AMOUNT - 1 leaves 1 gem, so a request for 2 is refused and must leave that 1
    // untouched.
    EXPECT_TRUE(game().TryUseGem(MAX_AMOUNT - 1));
    EXPECT_FALSE(game().TryUseGem(2));
    EXPECT_EQ(Settings::GetInt("gem_cnt"), 1);
}

TEST_F(GameState, MoneyAndRecordsAreNeverSavedApart) {
    Start();
    game().SetMoneyInHub(PILE, 30);
    game().AddMoney(100);
    EXPECT_THAT(Settings::GetString("rides_inst"), HasSubstr(R"("moneyInHub":[0,0,30])"));

    // A gain through `HFT` does not reach the settings at once: 100 is still stored here. Emptying
    // the hub then writes the whole sum, 100 + 30 = 130, so a quit can neither lose the pile nor
    // pay it twice.
    game().HFT(30);
    EXPECT_EQ(Settings::GetInt("coin_cnt"), 100);
    game().ClearMoneyInHub(PILE);
    EXPECT_EQ(Settings::GetInt("coin_cnt"), 130);
}

TEST_F(GameState, SilentGainsAreSavedWithinFiveSecondsOrOnLeaving) {
    Start();
    game().HFT(7);
    Wait(5);
    EXPECT_EQ(Settings::GetInt("coin_cnt"), 7);
    game().HFT(7);
    // Losing the focus must save straight away, with no wait: 7 stored before and 7 gained since
    // make 14.
    engine::Application::SetFocus(false);
    EXPECT_EQ(Settings::GetInt("coin_cnt"), 14);
}

TEST_F(GameState, SlotsUnlockOnceAndOnlyThenLevelUp) {
    Start();
    int unlocks = 0;
    MsgType::RIDES_UNLOCKED += {&game(), [&unlocks] { ++unlocks; }};
    const engine::Ref record = &game().FetchRidesInst(105);
    // None of these slots is unlocked, so the calls must leave their level at 0.
    for (int slot = 200; slot < 300; ++slot) game().RidesLevelUp(slot);
    EXPECT_EQ(game().FetchRidesInst(200).lv, 0);
    EXPECT_FALSE(game().HasRidesUnlocked(std::array{101, 105}));

    game().UnlockRidesSlot(*record);
    game().RidesLevelUp(105);
    // Unlocking the same record again must neither raise the message a second time nor reset the
    // level gained in between, hence the pair (1, 1).
    game().UnlockRidesSlot(*record);
    EXPECT_EQ(std::pair(unlocks, record->lv), std::pair(1, 1));
    EXPECT_TRUE(game().HasRidesUnlocked(std::array{101, 105}));
}

TEST_F(GameState, ItemHubsAndStaffComeBackFromTheSave) {
    // The saved list is one entry short. The stored 5 must survive, while the towel hub gets its
    // starting 48 and is written back behind it.
    Settings::SetString("water_inst", R"({"Items":[5]})");
    Settings::SetString("npc_info", R"({"Items":[{"npcId":3,"moveLevel":2,"workLevel":-1}]})");
    Start();
    EXPECT_EQ(game().GetItemInHub(ItemHubID::Towel_Warehouse), 48);
    EXPECT_THAT(SavedList("water_inst"), Optional(ElementsAre(5, 48)));
    // The stored work level of -1 comes back as 0, while the valid move level of 2 is kept.
    EXPECT_EQ(std::pair(game().FetchNpcInfo(3).moveLevel, game().FetchNpcInfo(3).workLevel), std::pair(2, 0));
}

TEST_F(GameState, AdvertsAppearWithTheLevelsAndRatingIsAskedOnce) {
    Start();
    const auto flagsAfter = [this](int levels) {
        // The levels add up over the calls, so the four checks below look at levels 1, 2, 4 and 9.
        game().BtnLvUp(BtnType::Money, levels, true);
        Do("wait 0.1");
        return std::array{game().showBtnAd(), GameManager::showAD(), GameManager::showAD_ten(), IsShown("RATE_US")};
    };
    EXPECT_THAT(flagsAfter(1), ElementsAre(false, false, false, false));
    EXPECT_THAT(flagsAfter(1), ElementsAre(true, false, false, false));
    EXPECT_THAT(flagsAfter(2), ElementsAre(true, true, false, false));
    EXPECT_THAT(flagsAfter(5), ElementsAre(true, true, true, true));
    EXPECT_EQ(Settings::GetInt("first_rate_us"), 1);
}

TEST_F(GameState, RaceBoostsAreOfferedOnceTriedAndAloneWhenNothingIsLeftToBuy) {
    using enum PopupType;
    Settings::SetInt("first_rate_us", 1);
    Start();
    const auto offers = [] {
        std::set<PopupType> seen;
        // The offer is random, so 100 draws are gathered in a set. The set sorts by enum value,
        // which gives the expected lists their order.
        for (int draw = 0; draw < 100; ++draw) {
            game().RandomPopupAd();
            seen.insert(GameManager::popupType);
        }
        return seen;
    };
    EXPECT_THAT(offers(), ElementsAre(Property, Money));
    Settings::SetInt("first_use_props", 1);
    EXPECT_THAT(offers(), ElementsAre(Property, Money, Doping));
    // Asking for far more levels than exist puts the three buttons at their highest, which takes
    // the other two offers away.
    for (const BtnType type : {BtnType::Money, BtnType::Hand, BtnType::Foot}) game().BtnLvUp(type, MAX_AMOUNT, true);
    EXPECT_THAT(offers(), ElementsAre(Doping));
}

/// The parameter is the number that is stored wherever a number can be.
class WildSave : public WorkoutScenario, public testing::WithParamInterface<int> {};

TEST_P(WildSave, StillTrainsAndRaces) {
    const int wild = GetParam();
    for (const char* key : {"game_theme", "coin_cnt", "gem_cnt", "coupon_cnt", "ace_props", "decorateitem_idx", "race_ai_idx"})
        Settings::SetInt(key, wild);
    Settings::SetString("button_lv", fmt::format(R"({{"Items":[{0},{0},{0},{0}]}})", wild));
    Settings::SetString("player_muscle_data", fmt::format(R"({{"Items":[{0},{0}]}})", wild));
    // The unlock time is text that is no number, and so is the "12x" stored below. Loading must
    // get past both, and the second reads as 0.
    Settings::SetString("rides_inst", fmt::format(R"({{"allRides":[{{"numSlot":101,"utcUnlocked":"soon","skinId":{}}}]}})", wild));
    Settings::SetInt("gym_level", 2);
    Settings::SetString("free_gem_utc", "12x");
    Start();

    EXPECT_EQ(game().gameTheme(), ThemeType::Squat_Swim);
    EXPECT_EQ(game().utc4FreeGem(), 0u);
    // Negative amounts load as 0 and the largest integer loads unchanged.
    EXPECT_THAT((std::array{game().money(), game().gem(), PumvaleManager::inst()->aceProps()}), testing::Each(std::max(wild, 0)));
    // Too high a level is cut to the highest one, and a negative one does not count as highest.
    EXPECT_EQ(game().IsMaxLv(BtnType::Foot), wild > 0);

    Press(TRAINING_AREA);
    Wait(2);
    Release();
    EXPECT_GT(game().money(), 0);
    EnterRace();
    FinishRace();
}

INSTANTIATE_TEST_SUITE_P(GameState, WildSave, testing::Values(std::numeric_limits<int>::min(), MAX_AMOUNT));

} // namespace
} // namespace pumvale
