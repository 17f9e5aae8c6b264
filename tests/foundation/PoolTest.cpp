/*
 * Checks `ObjectPooler`, which hands out copies of prefabs by tag, and the two classes that lay
 * items out, `VirtualMatrix` and `VirtualStacker`. `SpawnFromPool` leaves the object in the pool's
 * ring, while `PopFromPool` takes it out until `PutBack2Pool` returns it. The pool tests share a
 * pooler with three notes, and the layout tests spawn what they need from JSON fields.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/FoundationTest.h"
#include "foundation/pool/ObjectPooler.h"
#include "foundation/pool/ParticleStopCallback.h"
#include "foundation/pool/VirtualMatrix.h"
#include "foundation/pool/VirtualStacker.h"

namespace pumvale {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

struct Pools : FoundationTest {
    Ref<ObjectPooler> pooler;

    Pools() {
        // The prefab has to exist before the pooler's fields name it.
        WriteAsset("note.json", R"({"name": "Note"})");
        pooler = Spawn<ObjectPooler>(R"({"pools": [{"tag": "Money", "prefab": "note", "size": 3}]})");
    }
};

TEST_F(Pools, TheRingReusesItsOldestAndNeverGrows) {
    SceneObject& first = pooler->SpawnFromPool("Money");
    EXPECT_NE(&pooler->SpawnFromPool("Money"), &first);
    EXPECT_NE(&pooler->SpawnFromPool("Money"), &first);
    pooler->PutBack2Pool("Money", &first);
    EXPECT_FALSE(first.activeSelf());
    // `first` never left the ring, so putting it back only switches it off and does not add it a
    // second time.
    EXPECT_EQ(pooler->CountOf("Money"), 3);
    // Three objects have been handed out by now, so the ring is back at its first.
    EXPECT_EQ(&pooler->SpawnFromPool("Money"), &first);
    EXPECT_TRUE(first.activeSelf());
}

TEST_F(Pools, ACopyMadeOnDemandJoinsThePoolAndComesBackReset) {
    // Empties the pool, so that the next pop has to make a new copy.
    while (pooler->TryPopFromPool("Money")) {
    }
    SceneObject& extra = pooler->PopFromPool("Money", {1, 2, 3}, engine::NO_ROTATION);
    EXPECT_EQ(extra.position(), Vec3(1, 2, 3));
    extra.SetParent(&pooler->object());
    pooler->PutBack2Pool("Money", &extra);
    EXPECT_EQ(&pooler->PopFromPool("Money"), &extra);
    // The parent and position given above must not survive the trip through the pool.
    EXPECT_EQ(extra.parent(), nullptr);
    EXPECT_EQ(extra.position(), Vec3(0));
}

TEST_F(Pools, ADestroyedObjectIsReplacedInItsTurn) {
    for (int i = 0; i < 3; ++i) pooler->SpawnFromPool("Money").DestroyImmediate();
    // A `Ref` made from a destroyed object would be null, so this also proves that the object is
    // alive.
    EXPECT_TRUE(Ref(&pooler->SpawnFromPool("Money"))->activeSelf());
    EXPECT_TRUE(Ref(&pooler->PopFromPool("Money"))->activeSelf());
    // The spawned one still counts and the popped one does not: 3 - 1 = 2.
    EXPECT_EQ(pooler->CountOf("Money"), 2);
}

TEST_F(Pools, AnUnknownTagIsNamed) {
    EXPECT_EQ(pooler->TryPopFromPool("Gems"), nullptr);
    EXPECT_THAT([&] { pooler->PopFromPool("Gems"); }, testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("Gems")));
}

TEST_F(Pools, AnEffectReturnsWhenItsParticlesStop) {
    // The prefab names its components as text, so both types must be registered before it is
    // loaded.
    engine::ComponentTypes::Add<engine::ParticleSystem, ParticleStopCallback>();
    WriteAsset("puff.json", R"({"duration": 0.1, "lifetime": 0.1})");
    WriteAsset("fx.json", R"({"components": {"ParticleSystem": {"effect": "puff"}, "ParticleStopCallback": {"_fxTag": "Fx"}}})");
    pooler->pools.push_back({"Fx", engine::Prefab::Load("fx"), 1});
    // Builds the pools again, now with the one just added.
    pooler->Rebirth();
    const Ref<SceneObject> effect = pooler->SpawnFromPool("Fx");
    // Well past the 0.1 s of emission and 0.1 s of particle life.
    Wait(1);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(pooler->CountOf("Fx"), 1);
}

TEST_F(Pools, APrivateOneNeverTakesTheSharedOnesPlaceWhicheverWakesLast) {
    EXPECT_EQ(ObjectPooler::inst(), pooler);
    const Ref<ObjectPooler> emoji = Spawn<ObjectPooler>(R"({"_isPrivate": true, "pools": [{"tag": "Joy_1", "prefab": "note"}]})");
    EXPECT_EQ(ObjectPooler::inst(), pooler);
    emoji->object().DestroyImmediate();
    EXPECT_EQ(ObjectPooler::inst(), pooler);

    pooler->object().DestroyImmediate();
    Spawn<ObjectPooler>(R"({"_isPrivate": true})");
    // With the shared pooler gone, a private one still does not step in.
    EXPECT_FALSE(ObjectPooler::inst());
}

using Slots = FoundationTest;

TEST_F(Slots, OfAGridFillAlongZThenXAndOverflowOnTop) {
    VirtualMatrix& grid = Spawn<VirtualMatrix>(R"({"_itemSize": [10, 5, 1], "_sizeMatirx": [2, 1, 2]})");
    // An item takes 10 by 5 by 1, so index 1 is one step along z and index 2 one step along x.
    const Vec3 slots[] = {{0, 0, 0}, {0, 0, 1}, {10, 0, 0}, {10, 0, 1}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(grid.PosInMatrix(i), slots[i]);
    // Four slots fill the only layer. Further indexes have no fixed place, but each must get that
    // of index 1, 2 or 3, or the first one a layer up, at y = 5.
    for (int i = 4; i < 50; ++i) EXPECT_THAT(grid.PosInMatrix(i), testing::AnyOf(slots[1], slots[2], slots[3], Vec3(0, 5, 0)));
}

struct Brick final : engine::Component, IStackItem {
    float size() const override { return 2; }
    void SyncPos(Vec3 position, engine::Quat) override { transform().SetPosition(position); }
};

TEST_F(Slots, OfAStackTallerThanDesignedTrailItsBaseAndBreakOff) {
    VirtualStacker& stack = Spawn<VirtualStacker>(R"({"_curveAlign": [[0, 0.01], [1, 0.2]], "_designCnt2Lerp": 2})");
    std::vector<Brick*> bricks;
    for (int i = 0; i < 5; ++i) stack.Add(*bricks.emplace_back(&Spawn<Brick>()));
    stack.transform().SetPosition({10, 0, 0});
    Frames(3);
    // Five bricks are more than the two designed for. The base follows the stack at once, while
    // the top lags behind by more than half the way.
    EXPECT_GT(bricks[0]->transform().position().x, bricks[4]->transform().position().x + 5);
    Wait(2);
    // Four bricks of size 2 lie below the top one, which puts it at y = 8.
    EXPECT_LT(glm::distance(bricks[4]->transform().position(), Vec3(10, 8, 0)), 0.01f);

    // Breaking takes the brick and all above it, listed from the bottom up, and leaves one to pop.
    EXPECT_THAT(stack.Break(*bricks[1]), testing::ElementsAre(bricks[1], bricks[2], bricks[3], bricks[4]));
    EXPECT_EQ(stack.Pop(), bricks[0]);
    EXPECT_EQ(stack.Pop(), nullptr);
}

} // namespace
} // namespace pumvale
