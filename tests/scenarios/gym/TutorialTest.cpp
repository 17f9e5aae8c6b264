/*
 * Follows the guide arrow through the step where the player learns about drinks, and checks that
 * towels picked up on the way are dealt with first. The constructor writes the guide marks and the
 * owned places before the test calls Start. From then on the test goes where the pointer leads,
 * and reads the player's load to see whether the arrow was right.
 */
#include "engine/storage/Settings.h"
#include "management/guide/GuideId.h"
#include "management/guide/PlayerGuidePointer.h"
#include "management/items/ItemStorage.h"
#include "management/items/Stands.h"
#include "management/player/GoodsStacker.h"
#include "scenarios/gym/GymScenario.h"

namespace pumvale {
namespace {

class TutorialTest : public GymScenario {
protected:
    /// Opens the steps from the drinks on, as the first towels were carried.
    TutorialTest() {
        // One character for each guide step, at the index of its GUIDE_ID: '1' stands for done and
        // '0' for open. All steps start as done, and the listed ones are opened again.
        std::string marks(static_cast<int>(GUIDE_ID::MAX), '1');
        for (const GUIDE_ID open : {GUIDE_ID::VIEW_STOREHOUSE, GUIDE_ID::UNLOCK_F6, GUIDE_ID::UNLOCK_F7, GUIDE_ID::UNLOCK_F8,
                                    GUIDE_ID::CAMERA_F6, GUIDE_ID::CAMERA_F7, GUIDE_ID::CAMERA_F8})
            marks[static_cast<int>(open)] = '0';
        engine::Settings::SetString("guide_mark", marks);
        Own({102, 103, 104, 105, CLEANER, TICKET_MAN, TOWEL_STAND, DRINK_STAND});
    }

    // The pointer hides at times, so the search has to include inactive objects or it would find
    // nothing then.
    static PlayerGuidePointer& Pointer() {
        return *engine::Scene::FindComponents<PlayerGuidePointer>(engine::Search::IncludeInactive).at(0);
    }
    // A hidden arrow does not count, even if its last target was the right place.
    static bool PointsAt(const engine::SceneObject& place) {
        return Pointer().isRunning() && glm::distance(Pointer().posTarget(), place.position()) < 0.1f;
    }
    /// Where the arrow at the player's feet leads, once it shows: it hides while the camera flies.
    engine::Vec3 Arrow() {
        Until("the arrow shows", 20, [] { return Pointer().isRunning(); });
        return Pointer().posTarget();
    }
    static const GoodsStacker& Load() { return body().stacker(); }

    static const engine::SceneObject& ShelfOf(HandItemType itemType) {
        for (const ItemStorage* shelf : engine::Scene::FindComponents<ItemStorage>())
            if (shelf->itemType() == itemType) return shelf->pickupPos();
        throw std::runtime_error("there is no such shelf");
    }
};

TEST_F(TutorialTest, TowelsInThePlayersArmsArePutAwayBeforeTheDrinksAreShown) {
    Start();
    const engine::SceneObject& drinkShelf = ShelfOf(HandItemType::Drinks);
    const engine::SceneObject& towelShelf = ShelfOf(HandItemType::Towel);
    const engine::SceneObject& drinkStand = The<DrinkFacilities>().tfRestock();
    Until("the arrow shows the drinks", 30, [&] { return PointsAt(drinkShelf); });

    // The player goes against the arrow here and loads towels while the drinks are being shown.
    player.StepOnto(towelShelf.position());
    ASSERT_TRUE(Load().hasItem() && Load().itemType() == HandItemType::Towel);
    // Asks for the target afresh on each round, because it changes as the load is put away. Ten
    // rounds are the limit, so an arrow that leads nowhere fails the check after the loop instead
    // of running on.
    for (int step = 0; step < 10 && Load().hasItem(); ++step) {
        const engine::Vec3 target = Arrow();
        // Neither place for drinks may be the target while there are towels in the player's arms.
        for (const engine::SceneObject* drinks : {&drinkShelf, &drinkStand})
            ASSERT_GT(glm::distance(target, drinks->position()), 1) << "while the player holds towels";
        player.StepOnto(target);
        player.Wait(1);
    }
    EXPECT_FALSE(Load().hasItem());
    Until("the arrow shows the drinks again", 10, [&] { return PointsAt(drinkShelf); });
    player.StepOnto(drinkShelf.position());
    Until("the arrow shows the drink stand", 10, [&] { return PointsAt(drinkStand); });
}

} // namespace
} // namespace pumvale
