/*
 * Plays the two offers that are paid for with a video, the suitcase and the item box, from the
 * walk up to them until they are on offer again. `WatchVideo` expects the offer's window to be
 * open, watches long enough for the reward and closes the advert.
 */
#include "engine/storage/Settings.h"
#include "management/desks/BillboardSit.h"
#include "management/items/Stands.h"
#include "scenarios/gym/GymScenario.h"
#include "services/ads/offers/ADItemBox.h"

namespace pumvale {
namespace {

class OfferTest : public GymScenario {
protected:
    void WatchVideo(std::string_view button) {
        Do("wait 1");
        Do("tap {}", button);
        Do("until ADVERT");
        Do("wait 6");
        Do("tap ADVERT/btnClose");
        Do("wait 1");
    }

    static std::size_t SuitcaseCount() { return engine::Scene::FindComponents<SuitcaseSit>().size(); }
};

TEST_F(OfferTest, ASuitcasePaysForAVideoAndComesBackWithOneMoreForEachArea) {
    Start();
    ASSERT_EQ(SuitcaseCount(), 1u);
    // Read before the video. The player has no money yet, so the total afterwards must equal it
    // exactly.
    const int promised = gym().FetchCurMoneyCnt();
    player.WalkTo(The<SuitcaseSit>().transform().position());
    Do("until SUIT_CASE");
    WatchVideo("SUIT_CASE/btnGetMoney");
    EXPECT_EQ(Money(), promised);
    EXPECT_EQ(SuitcaseCount(), 0u);

    ASSERT_TRUE(player.WalkTo({0, 0, 5}));
    // The second area brings a second suitcase, so two are expected and not just the old one.
    gym().GymLevelUp();
    Until("the suitcases are back", 35, [] { return SuitcaseCount() == 2; });
}

TEST_F(OfferTest, ABoxIsOfferedAgainAfterARefusalAndKeepsWhatTheStandHasNoRoomFor) {
    Own({TOWEL_STAND});
    SaveItems({0, 0, 0, 5});
    engine::Settings::SetInt("carry_towel", 1);
    Start();
    const engine::SceneObject& box = The<ADItemBox>().object();
    // The box object stays in the scene after a refusal and only its crate is hidden, so the crate
    // is what tells whether there is an offer.
    const auto isOnShow = [&] { return The<ADItemBox>().object().Find("Crate")->activeInHierarchy(); };

    player.WalkTo(box.position());
    Do("until ITEM_BOX");
    Do("tap ITEM_BOX/btnClose");
    ASSERT_FALSE(isOnShow());
    Do("wait 1");
    // The player walks away, so that the returning offer is found by a new approach.
    ASSERT_TRUE(player.WalkTo({0, 0, 5}));
    Until("the offer is back", 65, isOnShow);

    player.WalkTo(box.position());
    Do("until ITEM_BOX");
    WatchVideo("ITEM_BOX/btnGetStaff");
    Until("the stand is full", 5, [] { return The<TowelFacilities>().needCount() == 0; });
    // The stand took only what it had room for. Five items stay in the box, so it must remain on
    // show.
    EXPECT_EQ(game().GetItemInHub(ItemHubID::ADItemBox2), 5);
    EXPECT_TRUE(isOnShow());
}

} // namespace
} // namespace pumvale
