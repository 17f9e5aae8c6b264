/*
 * Plays the purchase buttons of the workout screen by text commands and checks the money, levels,
 * labels and controller pages that result. Each test first seeds the settings through Start, then
 * taps widgets by path. Expected amounts mostly come from the same price tables the game reads, so
 * the tests follow a change of prices except where a level is chosen for its price. AddMoney,
 * AddAutopay and WindowManager::Open act on the running game, so they come after Start.
 */
#include "core/state/AdGlobalBuffer.h"
#include "core/tables/GameDataManager.h"
#include "core/text/GameText.h"
#include "foundation/ui/WindowManager.h"
#include "scenarios/screens/Screens.h"
#include "ui/WindowId.h"

namespace pumvale {

namespace {

using Purchases = Screens;

// The level is the one owned now, counted from 1, and the result is the price of the step to the
// next: NextPrice(type, 2) is what a button showing "Lv 2" asks for.
int NextPrice(BtnType type, int level) {
    return GameManager::inst()->GetBtnCost(type, level);
}

std::string Decoration(int index) {
    return fmt::format("GAME/comRidesSelect/lstRides/{}", index);
}

TEST_F(Purchases, AnUpgradeCostsItsPriceOrIsRefusedWithATip) {
    Start();
    Do("tap GAME/comFitness/btnMuscleLv1");
    Do("wait 2");
    // The second refusal comes two seconds after the first, and its tip must still be up two
    // seconds later, so what ends the first tip must not cut the second short.
    Do("tap GAME/comFitness/btnMuscleLv1");
    Do("wait 2");
    EXPECT_EQ(Text("FLASH_TIP/txtTips"), GameText::UI_11()) << "the second tip runs its full time";
    EXPECT_EQ(Level(BtnType::Hand), 1);

    // Three coins more than the price make the remainder exact. With just the price, a deduction
    // that was too large but stopped at 0 would look right.
    GameManager::inst()->AddMoney(NextPrice(BtnType::Hand, 1) + 3);
    Do("tap GAME/comFitness/btnMuscleLv1");
    Do("wait 1");
    EXPECT_FALSE(IsShown("FLASH_TIP"));
    EXPECT_EQ(Money(), 3);
    EXPECT_EQ(Text("GAME/comFitness/btnMuscleLv1/txtLv"), "Lv 2");
    EXPECT_EQ(Text("GAME/comFitness/btnMuscleLv1/txtPrice"), std::to_string(NextPrice(BtnType::Hand, 2)));
    EXPECT_EQ(Text("GAME/comPower/txtPower"), Do("state")["power"].Dump());
}

TEST_F(Purchases, MoneyShortOfAPriceNeverReadsAsMuchAsIt) {
    // The stored 20 is level 21, and 9,999 coins are one short of its price. Rounding to the
    // nearest would show "10K" beside a price of "10K", so the counter has to cut digits off
    // instead.
    Start({{"button_lv", Levels(0, 20, 0)}, {"coin_cnt", 9'999}});
    ASSERT_EQ(NextPrice(BtnType::Hand, Level(BtnType::Hand)), 10'000) << "the arms' price that this was measured at";
    EXPECT_EQ(Text("GAME/comMoney"), "9.99K");
    EXPECT_EQ(Text("GAME/comFitness/btnMuscleLv1/txtPrice"), "10K");
    EXPECT_NE(Page("GAME/comFitness/btnMuscleLv1", "ctrlAd"), 0) << "no payment is offered";

    GameManager::inst()->AddMoney(1);
    Do("wait 1");
    EXPECT_EQ(Text("GAME/comMoney"), "10K");
    EXPECT_EQ(Page("GAME/comFitness/btnMuscleLv1", "ctrlAd"), 0);
    Do("tap GAME/comFitness/btnMuscleLv1");
    // Money equal to the price is enough: 9,999 + 1 pays 10,000, which leaves 0 and lifts level 21
    // to 22.
    EXPECT_EQ(Level(BtnType::Hand), 22);
    EXPECT_EQ(Money(), 0);
}

TEST_F(Purchases, TheLastCouponBuysOneLevelOnly) {
    Start({{"coupon_cnt", 1}});
    Do("tap GAME/comFitness/btnMoneyLv");
    // No wait separates the taps. The second must find the coupon already spent, or the level
    // would reach 3.
    Do("tap GAME/comFitness/btnMoneyLv");
    EXPECT_EQ(Level(BtnType::Money), 2);
    EXPECT_EQ(Saved("coupon_cnt"), 0);
    EXPECT_EQ(Page("GAME/comFitness/btnMuscleLv1", "ctrlAd"), 0);
}

TEST_F(Purchases, AutomaticSpendingTakesTheCheapestBelowItsHighestLevelAndWaitsForTheList) {
    // The stored 999 puts the money button at its highest level, out of the choice. Hand starts at
    // 6 and Foot at 1, so Foot is the cheaper one and climbs to 3 while Hand stays.
    Start({{"button_lv", Levels(999, 5, 0)}, {"coin_cnt", 10'000}});
    EXPECT_FALSE(At("GAME/comFitness/btnMoneyLv").touchable());
    AdGlobalBuffer::inst().AddAutopay();
    Do("wait 2.5");
    EXPECT_EQ(Level(BtnType::Foot), 3);
    EXPECT_EQ(Level(BtnType::Hand), 6);

    Do("tap GAME/comFitness/btnRides");
    // EarnedIn returns a difference, so a purchase made behind the open list would turn it
    // negative.
    EXPECT_EQ(EarnedIn(3), 0);
}

TEST_F(Purchases, TheBoostColumnsComeWithTheFifthAndTheTenthLevel) {
    // The stored 3 is level 4, so the loop variable equals the level before its tap. The pass for
    // 5 is the first to expect the right column, the pass for 10 the first to expect the left.
    Start({{"button_lv", Levels(3, 0, 0)}, {"coin_cnt", 1'000'000}});
    for (int level = 4; level <= 10; ++level) {
        EXPECT_EQ(Sees("GAME/rightBuffCom"), level >= 5);
        EXPECT_EQ(Sees("GAME/leftBuffCom"), level >= 10);
        Do("tap GAME/comFitness/btnMoneyLv");
    }
}

TEST_F(Purchases, DecorationsAreBoughtInOrder) {
    Start({{"coin_cnt", 1'000'000}});
    Do("tap GAME/comFitness/btnRides");
    Do("wait 1");
    // Nothing is owned yet, so index 0 is next and a tap on index 1 must cost nothing.
    Do("tap {}/btnBuild", Decoration(1));
    EXPECT_EQ(Money(), 1'000'000) << "only the next one is for sale";

    int spent = 0;
    for (int index = 0; index < GameDataManager::Inst().decorateNum(); ++index) {
        Do("tap {}/btnBuild", Decoration(index));
        Do("wait 1");
        spent += GameDataManager::Inst().GetDecorateValueData(index).cost;
        EXPECT_EQ(Saved("decorateitem_idx"), index);
        EXPECT_EQ(Page(Decoration(index), "ctrlControl"), 2);
    }
    EXPECT_EQ(Money(), 1'000'000 - spent);
    EXPECT_EQ(Page("GAME/comFitness/btnRides", "ctrlState"), 0);
}

TEST_F(Purchases, TheRedPointFollowsTheNextPriceAndTheListComesAndGoes) {
    Start({{"decorateitem_idx", 0}});
    Do("tap GAME/comFitness/btnRides");
    Do("wait 1");
    Do("tap {}/btnBuild", Decoration(1));
    Do("wait 0.1");
    EXPECT_TRUE(IsShown("FLASH_TIP"));

    for (int round = 0; round < 2; ++round) {
        Do("tap GAME/comRidesSelect/btnClose");
        Do("wait 1");
        EXPECT_TRUE(Sees("GAME/comFinger"));
        // In the first round there is no money for decoration 1. Its price is added at the end of
        // that round, so the dot is due in the second.
        EXPECT_EQ(Sees("GAME/comFitness/btnRides/dot"), round == 1);
        GameManager::inst()->AddMoney(GameDataManager::Inst().GetDecorateValueData(1).cost);
        Do("tap GAME/comFitness/btnRides");
        Do("wait 1");
    }
}

TEST_F(Purchases, WithoutAVideoTheOffersPayTheirPlainRewards) {
    // Foot, at level 3, is the one button that can still rise. The money offer therefore has to
    // equal its next price, and the level offer has to take it to 4.
    Start({{"button_lv", Levels(999, 999, 2)}});
    WindowManager::Open(WindowId::MONEY_POPUP);
    Do("until MONEY_POPUP");
    Do("tap MONEY_POPUP/btnNoAd");
    Do("wait 1");
    EXPECT_EQ(Money(), NextPrice(BtnType::Foot, 3));

    WindowManager::Open(WindowId::PROPERTY_POPUP);
    Do("until PROPERTY_POPUP");
    Do("tap PROPERTY_POPUP/btnNoAd");
    Do("wait 1");
    EXPECT_EQ(Text("GAME/comFitness/btnMuscleLv2/txtLv"), "Lv 4");

    WindowManager::Open(WindowId::DOPING_POPUP, 0);
    Do("until DOPING_POPUP");
    Do("tap DOPING_POPUP/btnNoAd");
    Do("wait 1");
    EXPECT_EQ(Saved("ace_props"), 0);
    EXPECT_EQ(GameManager::cntTopWindow, 0);
}

TEST_F(Purchases, ALevelOfferWithNothingToOfferClosesItself) {
    Start({{"button_lv", Levels(999, 999, 999)}});
    WindowManager::Open(WindowId::PROPERTY_POPUP);
    Do("wait 1");
    EXPECT_FALSE(IsShown("PROPERTY_POPUP"));
}

} // namespace

} // namespace pumvale
