/*
 * Checks how a customer handles items: taking turns with two, resting with a towel, the looks of
 * the barbell, and throwing. The items come from a real pool and the body from the game's own
 * prefab, so the tests depend on the names of poses and nodes in those assets.
 */
#include "core/character/CustomerActor.h"

#include "core/CoreTest.h"
#include "core/character/items/HandItemControl.h"
#include "engine/animation/Animator.h"
#include "foundation/base/Core.h"
#include "foundation/pool/ObjectPooler.h"

namespace pumvale {
namespace {

using engine::Prefab;
using engine::SceneObject;

class CustomerActorTest : public CoreTest {
protected:
    // Runs after the members below are built, in their order. The pools must be filled by Rebirth
    // before a test calls Take, and the actor needs its body before it can pose.
    CustomerActorTest() {
        SceneObject::Create("Core").AddComponent<Core>();
        pooler.pools = {{"Towel", Prefab::Load("prefabs/items/towel")}, {"Drink", Prefab::Load("prefabs/items/bottle")}};
        pooler.Rebirth();
        actor.InitOutLook(body);
    }

    HandItem& Take(std::string_view tag) { return *pooler.PopFromPool(tag).GetComponent<HandItem>(); }
    bool Is(std::string_view pose) const { return body.GetComponent<engine::Animator>()->GetBool(pose); }

    ObjectPooler& pooler = SceneObject::Create("Pools").AddComponent<ObjectPooler>();
    CustomerActor& actor = SceneObject::Create("Actor").AddComponent<CustomerActor>();
    SceneObject& body = Prefab::Load("prefabs/people/man").Instantiate();
};

TEST_F(CustomerActorTest, TwoItemsTakeTurnsUntilTheyAreClearedAway) {
    // Held here because its object is checked later, while the towel has its turn.
    HandItem& bottle = Take("Drink");
    actor.AddItem(Take("Towel"), false);
    actor.AddItem(bottle, true);
    EXPECT_TRUE(Is("isWipeSweat"));
    // A turn lasts about 2 s, so 2.1 s is inside the second turn and 4.1 s inside the third, when
    // the first item is back.
    test::RunSeconds(2.1f);
    EXPECT_TRUE(Is("isDrink") && !Is("isWipeSweat"));
    test::RunSeconds(2);
    EXPECT_TRUE(Is("isWipeSweat") && !Is("isDrink"));
    EXPECT_FALSE(bottle.object().activeSelf());

    actor.ClearItem();
    // Waits longer than a turn, so a change of item still pending after ClearItem would show up.
    test::RunSeconds(2.1f);
    EXPECT_FALSE(Is("isWipeSweat") || Is("isDrink"));
    // Both items must be waiting in their pools again.
    EXPECT_EQ(pooler.CountOf("Towel") + pooler.CountOf("Drink"), 2);
}

TEST_F(CustomerActorTest, HalfTheRestsUseTheTowelWhichThenGoesBackToItsAnchor) {
    HandItem& towel = Take("Towel");
    actor.AddItem(towel, false);
    int wipes = 0;
    for (int rest = 0; rest < 100; ++rest) {
        actor.OnRest(0, false);
        // Just one of the two poses may be on: neither or both fails.
        ASSERT_NE(Is("isRest"), Is("isWipeSweat"));
        ASSERT_EQ(towel.object().parent() == &actor.object(), Is("isWipeSweat"));
        wipes += Is("isWipeSweat");
        actor.OnRestEnd();
        ASSERT_FALSE(Is("isRest") || Is("isWipeSweat"));
        ASSERT_EQ(towel.object().parent(), body.GetComponent<HandItemControl>()->GetItemTf(HandItemType::Towel));
    }
    // For 100 fair draws the standard deviation is 5, so a margin of 20 is four of them and chance
    // almost never fails the test.
    EXPECT_NEAR(wipes, 50, 20);
}

TEST_F(CustomerActorTest, TheBarbellShowsOneLookAtATime) {
    const auto shown = [this] {
        std::vector<std::string> looks;
        // Goes by what is visible in the hierarchy, so a look under a parent that is switched off
        // doesn't count.
        for (const SceneObject* look : body.Find("**/Barbell")->children())
            if (look->activeInHierarchy()) looks.push_back(look->name);
        return looks;
    };
    actor.ChangeHandItemSkin(RidesType::Squat, true, 1);
    EXPECT_THAT(shown(), testing::ElementsAre("Look4"));
    // The look follows the last argument, and a value as high as 99 must still give one look, not
    // none.
    actor.ChangeHandItemSkin(RidesType::BenchPress, true, 99);
    EXPECT_THAT(shown(), testing::ElementsAre("Look6"));
    actor.ChangeHandItemSkin(RidesType::Squat, false, 0);
    EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST_F(CustomerActorTest, AThrownItemCallsBackOnlyWhenItIsRecycled) {
    int arrivals = 0;
    for (const bool isRecycle : {false, true}) {
        Take("Drink").ChangeParent(body, 1, isRecycle, {&actor, [&arrivals] { ++arrivals; }});
        test::RunSeconds(0.5f);
        // The flag compares as 0, then 1. The count runs over both throws, so a callback from the
        // first would make the second read 2.
        EXPECT_EQ(arrivals, isRecycle);
        EXPECT_EQ(pooler.CountOf("Drink"), isRecycle);
    }
}

} // namespace
} // namespace pumvale
