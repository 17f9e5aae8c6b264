/*
 * Checks the gym's floor plan in the running game: where one can walk, what stops the player, and
 * how walls, grime, the door and the cars follow the state of the rooms. Reachability is asked of
 * the navigation mesh, from where the player stands. Rooms are addressed by the slot number of
 * their first machine, and their parts by path below that machine's parent. What is owned, dirty
 * or upgraded is stored before `Start`.
 */
#include "engine/ai/nav/NavMesh.h"
#include "engine/animation/Animator.h"
#include "engine/storage/Settings.h"
#include "management/desks/BillboardSit.h"
#include "management/desks/ConductorSit.h"
#include "management/desks/FiniteQueuer.h"
#include "management/items/ItemFacilities.h"
#include "management/items/ItemStorage.h"
#include "management/jobs/MachineSpots.h"
#include "management/slots/SlotBase.h"
#include "management/street/Car.h"
#include "management/street/DoorControl.h"
#include "scenarios/gym/GymScenario.h"

namespace pumvale {
namespace {

using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

class LayoutTest : public GymScenario {
protected:
    // Finding a path is not enough, as its last point must also lie within 0.1 of the goal.
    // Heights are set to zero on both sides, so a place above the floor is judged by the ground
    // below it.
    static bool CanWalkTo(const SceneObject& place) {
        const Vec3 goal = place.position() * Vec3(1, 0, 1);
        const std::vector<Vec3> path = engine::NavMesh::Main()->FindPath(body().transform().position(), goal);
        return !path.empty() && glm::distance(path.back() * Vec3(1, 0, 1), goal) < 0.1f;
    }

    static SceneObject& InRoom(int room, std::string_view path) { return *engine::Ref(Machine(room).object().parent()->Find(path)); }

    /// The name of the look that the wall shows; empty when it is hidden.
    static std::string LookOf(int room, std::string_view wall) {
        // Only the first active look is reported, so a wall showing two at once would not be
        // noticed here.
        for (const SceneObject* look : InRoom(room, wall).children())
            if (look->activeInHierarchy()) return look->name;
        return "";
    }
};

TEST_F(LayoutTest, InTheFinishedGymEveryPlaceOfWorkIsOnOpenFloor) {
    // A room has its own slot and four more machines: 101 goes with 1011 to 1014. Eight rooms of
    // five give the 40 machines asserted below.
    for (int room = 101; room <= 108; ++room) Own({room, room * 10 + 1, room * 10 + 2, room * 10 + 3, room * 10 + 4});
    Own({TOWEL_STAND, DRINK_STAND, VENDING_MACHINE, 120});
    engine::Settings::SetInt("gym_level", 3);
    Start();
    player.Wait(1);
    ASSERT_EQ(gym().unLockFitnessFacilitiesNum(), 40);

    std::vector<const SceneObject*> places;
    // A queue's own object is a place as well as its children, so both are added.
    const auto addWithChildren = [&](const SceneObject& object) {
        places.push_back(&object);
        places.insert(places.end(), object.children().begin(), object.children().end());
    };
    for (const auto* queue : Scene::FindComponents<FiniteQueuer>()) addWithChildren(queue->object());
    for (const auto* spot : Scene::FindComponents<MachineSpot>()) places.push_back(&spot->workTf());
    // Inactive seats are included, so that those not in use at the moment are checked too.
    for (const auto* seat : Scene::FindComponents<ConductorSitBase>(engine::Search::IncludeInactive)) places.push_back(&seat->object());
    for (const auto* pad : Scene::FindComponents<BillboardSit>()) places.push_back(&pad->object());
    for (const auto* stand : Scene::FindComponents<ItemFacilities>()) places.push_back(&stand->tfRestock());
    for (const auto* shelf : Scene::FindComponents<ItemStorage>()) places.push_back(&shelf->pickupPos());
    addWithChildren(*Scene::Find("RestArea"));

    // Guards the loop below, which would pass without checking anything if the searches found
    // nothing.
    EXPECT_GT(places.size(), 160u);
    for (const SceneObject* place : places) EXPECT_TRUE(CanWalkTo(*place)) << place->Path();
}

TEST_F(LayoutTest, EveryPadCanBeReachedBeforeItIsBought) {
    engine::Settings::SetInt("gym_level", 3);
    Start();
    player.Wait(1);
    for (const SlotBase* slot : Scene::FindComponents<SlotBase>()) {
        // Numbers from 1021 up to the staff are the further machines of rooms 102 to 108, which
        // are locked here. Machines 1011 to 1014 stand in the open first room, and the pads of the
        // rooms themselves must be reachable.
        const bool isInLockedRoom = slot->numSlot() > 1020 && slot->numSlot() < CLEANER;
        EXPECT_EQ(CanWalkTo(slot->object()), !isInLockedRoom) << slot->numSlot();
    }
}

TEST_F(LayoutTest, ThePlayerCannotPushOutOfTheDoorIntoALockedRoomOrPastTheEndWall) {
    Start();
    struct Push {
        Vec3 from, way;
    };
    // The pushes go out of the door, sideways into a locked room and against the end wall, each
    // from a spot close by.
    for (const auto [from, way] : {Push{{2.5f, 0, -25}, {0, 0, -1}}, Push{{2, 0, 4}, {1, 0, 0}}, Push{{0, 0, 18}, {0, 0, 1}}}) {
        ASSERT_TRUE(player.WalkTo(from));
        // The first touch sets the joystick's centre and the second pulls it. Screen height runs
        // against z, hence the minus sign.
        Do("touch 0.5 0.7");
        Do("touch {} {}", 0.5f + 0.2f * way.x, 0.7f - 0.1f * way.z);
        Do("wait 1");
        Do("release");
        // The way made along the push must exceed 0.5, which proves that the player moved at all,
        // and stay below 3, which proves that something stopped them.
        EXPECT_THAT(glm::dot(player.position() - from, way), testing::AllOf(testing::Gt(0.5f), testing::Lt(3)));
    }
}

TEST_F(LayoutTest, OpenNeighboursShareOneGlassWallAndTheOtherWallsFollowTheLevel) {
    Own({102, 103});
    Saved(102).lv = 2;
    Start();

    // Exactly one of the two facing walls shows the glass and the other is hidden. Which of them
    // does is left open.
    EXPECT_THAT((std::array{LookOf(101, "Open/BackWall"), LookOf(102, "Open/FrontWall")}), testing::UnorderedElementsAre("Glass", ""));
    // Room 102 was saved at level 2, while 103 keeps the level of a new record.
    EXPECT_EQ(LookOf(102, "Open/BackWall"), "Green");
    EXPECT_EQ(LookOf(103, "Open/BackWall"), "Normal") << "its neighbour is locked";
    EXPECT_TRUE(InRoom(102, "Open/Look1").activeInHierarchy());
    EXPECT_TRUE(InRoom(104, "Locked").activeInHierarchy());
    EXPECT_FALSE(InRoom(105, "Locked").activeInHierarchy()) << "its area is not open yet";
}

TEST_F(LayoutTest, ARoomIsGrimyUntilItsLastMachineIsClean) {
    Own({1011});
    Saved(101).dirty = Saved(1011).dirty = 1;
    Start();
    for (const int slot : {101, 1011}) {
        // Checked before each cleaning, so the second round proves that one clean machine does not
        // yet clear the room.
        EXPECT_TRUE(InRoom(101, "Open/Grime").activeInHierarchy());
        GoTo(Machine(slot).cleanChecker()->workTf());
        Until("it is clean", 10, [&] { return Machine(slot).canUse(); });
    }
    EXPECT_FALSE(InRoom(101, "Open/Grime").activeInHierarchy());
}

TEST_F(LayoutTest, TheDoorShutsBehindTheQueueAndCarsDoNotPileUp) {
    Start();
    const auto isOpen = [] { return The<DoorControl>().GetComponent<engine::Animator>()->GetBool("isOpen"); };
    Until("the door opens", 10, isOpen);
    Until("it shuts", 15, [&] { return !isOpen(); });

    // After two minutes of traffic a count between 2 and 4 shows that cars leave as well as
    // arrive.
    player.Wait(120);
    EXPECT_THAT(Scene::FindComponents<Car>(), testing::SizeIs(testing::AllOf(testing::Ge(2u), testing::Le(4u))));
}

} // namespace
} // namespace pumvale
