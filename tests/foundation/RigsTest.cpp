/*
 * Moves the camera follower, the chaser and the frame rate governor through simulated time and
 * checks where they are at set moments. The first two are told their goals by the test, while
 * `AutoFPS` acts by itself as frames pass.
 */
#include "engine/app/Application.h"
#include "foundation/FoundationTest.h"
#include "foundation/rigs/AutoFPS.h"
#include "foundation/rigs/CamFollower.h"
#include "foundation/rigs/RigidChaser.h"

namespace pumvale {
namespace {

using engine::Application;
using engine::Vec3;
using Rigs = FoundationTest;

TEST_F(Rigs, AFollowerGlidesToAZoomersViewAndBack) {
    CamFollower& camera = Spawn<CamFollower>(R"({"offsetStandPos": [0, 5, 0]})");
    camera.player = engine::SceneObject::Create("Player");
    camera.player->SetPosition({1, 0, 0});
    CamZoomer& view = Spawn<CamZoomer>(R"({"pos": [0, 0, 10], "dur": 1})");
    // The glide takes one second: z is about 5 after half of it and 10 at the end. A restart on
    // the second call would leave it short.
    for (const float z : {5.0f, 10.0f}) {
        camera.Zooming(&view); // The second time, it must not start over.
        Wait(0.5f);
        EXPECT_LT(glm::distance(camera.transform().position(), Vec3(1, 5, z)), 0.2f);
    }
    camera.Zooming(&CamZoomer::Zeroer(engine::Ease::Linear, 0.1f));
    Wait(0.2f);
    EXPECT_EQ(camera.transform().position(), Vec3(1, 5, 0));
}

TEST_F(Rigs, AChaserReachesItsPointAndStopsWhicheverWayItIsMoved) {
    for (const bool isKinematic : {true, false}) {
        RigidChaser& chaser = Spawn<RigidChaser>(R"({"desiredVelocity": 2})");
        chaser.object().AddComponent<engine::Body>();
        chaser.UseKinematic(isKinematic);
        chaser.UpdatePos({1, 0, 0});
        // One unit at a speed of 2 takes half a second, about 30 frames. Frame 15 is still in
        // mid-course, and 36 leave some time to stop.
        for (int frame = 0; frame < 36; ++frame) {
            Frames(1);
            chaser.UpdateChase();
            if (frame == 15) {
                EXPECT_NEAR(chaser.curVelocity(), 2, 0.01f);
            }
        }
        EXPECT_LT(chaser.distance(), 0.01f);
        EXPECT_EQ(chaser.curVelocity(), 0);
    }
}

TEST_F(Rigs, TheGovernorSettlesForTheLowRateAndTriesAgainAMinuteLater) {
    Application::targetFrameRate = 30;
    Spawn<AutoFPS>();
    // The verdict falls on the 50th frame, not before.
    Frames(49);
    EXPECT_EQ(Application::targetFrameRate, 30);
    Frames(1);
    EXPECT_EQ(Application::targetFrameRate, 45);
    Wait(59);
    EXPECT_EQ(Application::targetFrameRate, 45);
    // Brings the time since then to 61 s, just over the minute.
    Wait(2);
    EXPECT_EQ(Application::targetFrameRate, 60);
}

} // namespace
} // namespace pumvale
