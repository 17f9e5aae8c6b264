/*
 * Plays a one-particle effect whose flight to x = 10 starts after a delay, and reads the
 * particle's x at three moments.
 */
#include "core/effects/ParticleEndPosFixer.h"

#include "core/CoreTest.h"
#include "engine/particles/ParticleSystem.h"

namespace pumvale {
namespace {

using ParticleEndPosFixerTest = CoreTest;

TEST_F(ParticleEndPosFixerTest, ParticlesWaitThenArriveAndStayWhenTheCurveIsFullEarly) {
    UseAssets({{"dot.json", R"({"bursts": [{"time": 0, "count": 1}], "lifetime": 2})"}, {"fly.json", R"({"components": {
        "ParticleSystem": {"effect": "dot"},
        "ParticleEndPosFixer": {"posEnd": [10, 0, 0], "timeDelay": 0.5, "ani": [[0, 0], [0.5, 1]]}}})"}});
    auto& system = *engine::Prefab::Load("fly").Instantiate().GetComponent<engine::ParticleSystem>();
    // The waits add up, so the checks fall at 0.4, 0.9 and 1.8 seconds, all within the lifetime of
    // 2; -1 marks a particle that is gone.
    const auto xAfter = [&system](float seconds) {
        test::RunSeconds(seconds);
        return system.particles().empty() ? -1 : system.particles().front().position.x;
    };

    EXPECT_EQ(xAfter(0.4f), 0);
    EXPECT_NEAR(xAfter(0.5f), 5, 1);
    EXPECT_EQ(xAfter(0.9f), 10);
}

} // namespace
} // namespace pumvale
