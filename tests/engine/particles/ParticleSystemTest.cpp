/*
 * Runs particle systems from small effect files and checks how many particles they emit, how
 * particles move in world space and when an effect counts as finished. Each test writes its
 * effects first, since the objects made afterwards name them, and then advances time in steps
 * whose total makes the expected result easy to work out.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/FigureTest.h"

namespace engine::test {
namespace {

using ParticleSystemTest = FigureTest;

TEST_F(ParticleSystemTest, EmitsTheSameAtAnyFrameRateUpToItsMaximum) {
    Write("fountain.json", R"({"duration": 0.25, "loop": true, "rate": 10, "bursts": [{"time": 0.1, "count": 3}], "lifetime": 60})");
    // Seven frames last about 0.29 seconds each, longer than the whole 0.25 second cycle, so a
    // frame may hold more than one burst.
    for (const int frames : {7, 350}) {
        auto& system = *Make(R"({"components": {"ParticleSystem": {"effect": "fountain"}}})").GetComponent<ParticleSystem>();
        Step(frames, 2.05f / static_cast<float>(frames));
        // A rate of 10 gives 20 particles in 2.05 seconds. Bursts come at 0.1, 0.35 and so on up
        // to 1.85, which makes eight.
        EXPECT_EQ(system.particles().size(), 20 + 8 * 3);
        system.SetMaxParticles(50);
        Step(100);
        EXPECT_EQ(system.particles().size(), 50);
    }
}

TEST_F(ParticleSystemTest, WorldParticlesScaleWithTheObjectStayBehindAndCanBeMoved) {
    Write("shot.json", R"({"space": "world", "shape": "cone", "angle": 0, "speed": 1, "bursts": [{"count": 1}], "lifetime": 9})");
    auto& system = *Make(R"({"position": [5, 0, 0], "scale": 100, "components": {"ParticleSystem": {"effect": "shot"}}})")
                        .GetComponent<ParticleSystem>();
    Step();
    // The object moves after emission, and the particle must keep its x of 5. The line after it
    // shows that a change made from outside lasts.
    system.transform().SetPosition(Vec3(-9));
    system.particles()[0].position.z = 7;
    Step(50);
    // Speed 1 at scale 100 covers 100 units in the second that 50 steps take.
    EXPECT_LT(glm::distance(system.particles()[0].position, {5, 100, 7}), 0.01f);
}

TEST_F(ParticleSystemTest, ReportsItsEndOnceWhenTheSystemsBelowAreDoneAndPlaysAgainWhenReused) {
    Write("short.json", R"({"duration": 0.1, "bursts": [{"count": 1}], "lifetime": 0.2})");
    Write("long.json", R"({"duration": 0.1, "bursts": [{"count": 1}], "lifetime": 1})");
    SceneObject& object = Make(R"({"components": {"ParticleSystem": {"effect": "short"}},
                                   "children": [{"name": "Smoke", "components": {"ParticleSystem": {"effect": "long"}}}]})");
    int ends = 0;
    object.GetComponent<ParticleSystem>()->onStopped += {&object, [&] { ++ends; }};
    for (const int use : {1, 2}) {
        // After 0.9 seconds the short effect is over, but the smoke below lives for a full second,
        // so nothing is reported yet.
        Step(45);
        EXPECT_EQ(ends, use - 1);
        Step(45);
        EXPECT_EQ(ends, use);
        // Switching the object off and on starts both systems afresh for the second round.
        object.SetActive(false);
        object.SetActive(true);
    }
}

} // namespace
} // namespace engine::test
