/*
 * Walks agents and characters over a small floor and checks where they end up and what they keep
 * clear of. The fixture lays a mesh and a floor; each test adds walls and walkers through At and
 * Wall, then runs frames and checks positions. An agent gets a destination and walks by itself
 * while frames run. A character is moved by Push, one step a frame, though it leaves a newly built
 * wall unasked.
 */
#include "engine/ai/nav/CharacterController.h"
#include "engine/ai/nav/NavAgent.h"
#include "engine/ai/nav/NavMesh.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

/// A floor of 40 by 40 round the origin.
class NavigationTest : public testing::Test {
protected:
    NavigationTest() {
        // This spot lies on the floor and clear of each wall that the tests build.
        At<NavMesh>({-15, 0, -15});
        At<NavFloor>({0, 0, 0}).size = {40, 40};
    }

    // The object is put in place before the component is added, so the component finds its
    // position from the outset.
    template <class T>
    static T& At(Vec3 position) {
        SceneObject& object = SceneObject::Create("Object");
        object.SetPosition(position);
        return object.AddComponent<T>();
    }

    static NavObstacle& Wall(Vec3 position, Vec2 size) {
        NavObstacle& wall = At<NavObstacle>(position);
        wall.size = size;
        return wall;
    }

    // A frame runs before each move, so the result is the position straight after the last move.
    static Vec3 Push(CharacterController& character, Vec3 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            test::RunFrames(1);
            character.Move(step);
        }
        return character.transform().position();
    }
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallToTheVerySpot) {
    Wall({0, 0, 0}, {0.1f, 20});
    NavAgent& agent = At<NavAgent>({-5, 0, 0});
    agent.SetDestination({5, 0, 0});
    for (int frame = 0; frame < 600 && !agent.hasArrived(); ++frame) {
        test::RunFrames(1);
        const Vec3 at = agent.transform().position();
        // The wall itself reaches only from x = -0.05 to 0.05, so the agent must also keep about
        // 0.35 away from its faces.
        ASSERT_FALSE(std::abs(at.x) < 0.4f && std::abs(at.z) < 10) << "in the wall";
    }
    EXPECT_TRUE(agent.hasArrived());
    EXPECT_LT(glm::distance(agent.transform().position(), {5, 0, 0}), 0.01f);
}

TEST_F(NavigationTest, AgentsGoRoundOneWhoStandsAndGetThroughAnyCrowd) {
    std::vector<NavAgent*> standing;
    // An agent sent to the spot where it already is has a place to keep, which is what makes it
    // stand.
    const auto stand = [&](Vec3 at) { standing.emplace_back(&At<NavAgent>(at))->SetDestination(at); };
    stand({0, 0, 0.1f});
    NavAgent& walker = At<NavAgent>({-8, 0, 0});
    walker.SetDestination({8, 0, 0});
    for (int frame = 0; frame < 300; ++frame) {
        test::RunFrames(1);
        ASSERT_GT(glm::distance(walker.transform().position(), standing[0]->transform().position()), 1.0f);
    }
    EXPECT_TRUE(walker.hasArrived());

    // A row of 39 agents, one unit apart, nearly spans the floor from edge to edge. The walker has
    // to pass between them, so only its arrival is checked and no distance.
    for (int z = -19; z <= 19; ++z) stand({3, 0, z});
    walker.SetDestination({-8, 0, 0});
    test::RunSeconds(20);
    EXPECT_TRUE(walker.hasArrived());
    EXPECT_LT(glm::distance(standing[0]->transform().position(), {0, 0, 0.1f}), 0.01f) << "was pushed";
}

TEST_F(NavigationTest, AnAgentGoesRoundACharacter) {
    const Transform& character = At<CharacterController>({0, 0, 0.1f}).transform();
    NavAgent& walker = At<NavAgent>({-8, 0, 0});
    walker.SetDestination({8, 0, 0});
    for (int frame = 0; frame < 300; ++frame) {
        test::RunFrames(1);
        ASSERT_GT(glm::distance(walker.transform().position(), character.position()), 1.0f);
    }
    EXPECT_TRUE(walker.hasArrived());
}

TEST_F(NavigationTest, AnAgentStaysOnTheMachineWhereItIsPutUntilItIsSentOn) {
    Wall({0, 0, 0}, {4, 4});
    NavAgent& agent = At<NavAgent>({-5, 0, 0});
    agent.SetDestination({-4, 0, 0});
    test::RunSeconds(1);
    // This is the middle of the wall, one unit above the floor. The exact comparison below shows
    // that neither the wall nor the old destination moves the agent.
    agent.transform().SetPosition({0, 1, 0});
    test::RunSeconds(1);
    EXPECT_EQ(agent.transform().position(), Vec3(0, 1, 0));

    // The destination is the same as before, yet setting it again must send the agent off and
    // bring it down to the floor.
    agent.SetDestination({-4, 0, 0});
    test::RunSeconds(4);
    EXPECT_LT(glm::distance(agent.transform().position(), {-4, 0, 0}), 0.01f);
}

TEST_F(NavigationTest, ACharacterIsStoppedByALockedRoomUntilItOpensAndNeverLeavesItsFloor) {
    // The lock covers x = 0 to 20 over the floor's whole depth. The pavement runs from x = 19 to
    // 41, so it overlaps the floor by one unit.
    NavObstacle& lock = Wall({10, 0, 0}, {20, 40});
    NavFloor& pavement = At<NavFloor>({30, 0, 0});
    pavement.size = {22, 10};
    pavement.agentsOnly = true;
    auto& character = At<CharacterController>({-5, 0, 0});
    // Unhindered, 100 steps of 0.2 would lead from -5 to 15.
    EXPECT_NEAR(Push(character, {0.2f, 0, 0}, 100).x, -0.9f, 0.3f);

    lock.object().SetActive(false);
    // The 200 steps add up to 40 units, but the floor open to characters ends at x = 20.
    EXPECT_NEAR(Push(character, {0.2f, 0, 0}, 200).x, 20, 0.3f);

    NavAgent& agent = At<NavAgent>({0, 0, 0});
    agent.SetDestination({35, 0, 0});
    test::RunSeconds(10);
    EXPECT_NEAR(agent.transform().position().x, 35, 0.01f);
}

TEST_F(NavigationTest, WhoeverStandsWhereSomethingIsBuiltStepsOutAndNotIntoAPocket) {
    // The wall will cover x = 8 to 16. From 15 the strip beyond it is one unit away and the open
    // floor seven, so a search for the nearest free spot alone would choose wrongly.
    auto& character = At<CharacterController>({15, 0, 0});
    test::RunFrames(2);
    Wall({12, 0, 0}, {8, 40}); // It cuts off a strip that is nearer than the open floor.
    test::RunFrames(4);
    EXPECT_LT(character.transform().position().x, 8);
}

} // namespace
} // namespace engine
