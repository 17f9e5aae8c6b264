/*
 * Checks how pads in the gym are paid for and what a purchase brings, along with the pile of money
 * the player collects. A test writes its coins, levels or part payments into the save first, then
 * calls Start, and from there walks the player onto a pad or the pile. The results are read from
 * the running game's objects and from the settings.
 */
#include "engine/storage/Settings.h"
#include "management/guide/GuideManager.h"
#include "management/money/MoneyMatrix.h"
#include "management/slots/SlotBase.h"
#include "scenarios/gym/GymScenario.h"

namespace pumvale {
namespace {

using engine::Settings;

class BuyingTest : public GymScenario {
protected:
    // Returns only when the slot is unlocked and the player can move again, so that a test may
    // walk on at once. Either wait may take up to 10.
    void Buy(int slot) {
        player.StepOnto(Pad(slot).position());
        Until("it is bought", 10, [&] { return game().HasRidesUnlocked(slot); });
        Until("the player is free again", 10, GameManager::isFreeInIlde);
    }
};

TEST_F(BuyingTest, ARoomBringsItsMachineTheNextAreaAndTheNextPad) {
    Settings::SetInt("coin_cnt", 5000);
    Settings::SetString("guide_mark", "11110000000001111000"); // Up to the first purchase.
    Start();
    EXPECT_FALSE(SlotBase::CanFullPayRides(1031));
    Buy(103);

    // The price is taken once, and nothing goes to the pads that appear with the new room.
    EXPECT_EQ(Money(), 5000 - SlotBase::FetchCost(103));
    EXPECT_EQ(gym().unLockFitnessFacilitiesNum(), 2);
    EXPECT_EQ(Settings::GetInt("gym_level"), 1);
    EXPECT_TRUE(GuideManager::inst()->HasFinished(GUIDE_ID::UNLOCK_F3));
    GoTo(Machine(103).transform());
    EXPECT_LT(glm::distance(player.position(), Machine(103).transform().position()), 4);
}

TEST_F(BuyingTest, ALevelUpPadAddsAMachineAndRaisesItsRoom) {
    Settings::SetInt("coin_cnt", 5000);
    Start();
    // Read before the purchase, as the check below expects exactly one level more.
    const int levelBefore = Machine(101).GetLevel(MuscleType::Thigh);
    EXPECT_FALSE(SlotBase::CanFullPayRides(1012));
    Buy(1011);
    EXPECT_TRUE(Machine(1011).isActive());
    EXPECT_EQ(Machine(101).GetLevel(MuscleType::Thigh), levelBefore + 1);
    // The new pad still lacks its whole price, so nothing of the payment for 1011 went to it.
    EXPECT_EQ(SlotBase::SlotUnlockGap(1012), SlotBase::FetchCost(1012));
}

TEST_F(BuyingTest, APartPaymentStaysWithThePadAndAnOverpaidPadStillMissesSomething) {
    Settings::SetInt("coin_cnt", 23);
    Saved(103).payed = 1'000'000;
    Start();
    // An amount far above the price still leaves a gap of 10, not zero or a negative number.
    EXPECT_EQ(SlotBase::SlotUnlockGap(103), 10);

    GoTo(Pad(1011));
    player.Wait(2);
    // All 23 coins go into the pad and stay there, in memory and in the stored text checked below.
    EXPECT_EQ(SlotBase::SlotUnlockGap(1011), SlotBase::FetchCost(1011) - 23);
    EXPECT_EQ(Settings::GetInt("coin_cnt"), 0);
    EXPECT_THAT(Settings::GetString("rides_inst"), testing::HasSubstr(R"("numSlot":1011,"payed":23)"));
}

TEST_F(BuyingTest, APadShowsWithoutATutorial) {
    Start();
    GuideManager::inst()->object().DestroyImmediate();
    // With the guide gone and the index reset, a result of 103 can come only from
    // InitAllSlotState.
    SlotBase::guiderUnlockIdx = -1;
    SlotBase::InitAllSlotState();
    EXPECT_EQ(SlotBase::guiderUnlockIdx, 103);
}

TEST_F(BuyingTest, AStoredLevelBeyondTheLastAreaIsClamped) {
    Settings::SetInt("gym_level", 99);
    Start();
    const int last = gym().gymLevel();
    // The stored 99 has been brought down to 3, and a further level-up must not go past it.
    gym().GymLevelUp();
    EXPECT_EQ(gym().gymLevel(), last);
    EXPECT_EQ(last, 3);
}

TEST_F(BuyingTest, APileGrowsByItsValueStepsAndPaysEverythingOut) {
    Start();
    MoneyMatrix& pile = The<MoneyMatrix>();
    ASSERT_EQ(game().GetMoneyValue(0), 5);
    ASSERT_EQ(game().GetMoneyValue(1), 10);
    // Totals with the notes they show as. The first 8 notes stand for 5 each, so 10 is 2 notes, 12
    // is 3 and 40 is 8. The next stands for 10, so 45 stays at 8 and 50 makes 9.
    for (const auto& [total, notes] : {std::pair{10, 2}, {12, 3}, {40, 8}, {45, 8}, {50, 9}, {20'000, 224}}) {
        // The totals are running sums, so only the difference is added: 2 to get from 10 to 12.
        pile.AddMoney(pile.transform().position(), total - pile.totalMoneyValue());
        EXPECT_EQ(pile.cntCurMoney(), notes) << total;
    }
    GoTo(pile.transform());
    player.Wait(2);
    EXPECT_EQ(Money(), 20'000);
    // Collecting takes the notes themselves away, besides paying the full 20,000.
    EXPECT_EQ(pile.object().childCount(), 0);
}

TEST(MoneyValues, AValueOfZeroIsRefusedWhenTheSceneIsRead) {
    GameManager manager;
    const engine::Json fields = engine::Json::Parse(R"({"strUnlockSlot": "101", "arrMoneyValue": [5, 0]})");
    // The first value, 5, is fine, so one zero anywhere in the list is enough to refuse the
    // scene's data.
    EXPECT_THROW(engine::ReadValue(engine::DataReader(fields, "scene"), manager), engine::DataError);
}

} // namespace
} // namespace pumvale
