/*
 * Checks how the brain moves the real camera between virtual ones and how a virtual camera follows
 * an object. Each test adds views, lets time run through XAfter and compares the camera's x with a
 * value that can be worked out by hand. XAfter advances the scene at each call, so successive
 * expectations build on one another.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class VirtualCameras : public testing::Test {
protected:
    static VirtualCamera& AddView(std::string name, float x, float fieldOfView) {
        VirtualCamera& view = SceneObject::Create(std::move(name)).AddComponent<VirtualCamera>();
        view.transform().SetPosition({x, 0, 0});
        view.fieldOfView = fieldOfView;
        return view;
    }
    float XAfter(float seconds) {
        test::RunSeconds(seconds);
        return camera.transform().position().x;
    }

    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    CameraBrain& brain = camera.object().AddComponent<CameraBrain>();
};

TEST_F(VirtualCameras, BlendByTheFirstRuleThatFitsAndTurnBackWithoutAJump) {
    brain.blends = {{"Near", "Far", 2, Ease::Linear}, {"*", "*", 1, Ease::Linear}};
    AddView("Near", 10, 30);
    EXPECT_FLOAT_EQ(XAfter(0.1f), 10) << "the first view is a cut";

    VirtualCamera& far = AddView("Far", 30, 50);
    // One of the rule's two seconds has passed, so the camera is halfway between 10 and 30.
    EXPECT_NEAR(XAfter(1), 20, 0.01f);
    EXPECT_NEAR(camera.fieldOfView, 40, 0.01f);

    // From Far to Near only the wildcard rule fits, which takes one second. The way back starts
    // from the 20 just reached, so half a second leads to 15.
    far.SetEnabled(false);
    EXPECT_NEAR(XAfter(0.5f), 15, 0.01f);
    EXPECT_FLOAT_EQ(XAfter(1), 10);
}

TEST_F(VirtualCameras, FollowWithDampingButStartWithoutLag) {
    SceneObject& runner = SceneObject::Create("Runner");
    VirtualCamera& view = AddView("Chase", 50, 30);
    view.follow = runner;
    view.offset = {-5, 0, 0};
    view.damping = {1, 0, 0};
    // The view goes straight to the runner at 0 plus the offset, without easing in from 50.
    EXPECT_FLOAT_EQ(XAfter(0.1f), -5);

    runner.SetPosition({100, 7, 0});
    // The goal is 95, which is 100 away from -5. With a damping of 1 a hundredth of the distance
    // is left after one second, thus a tenth after half a second: 95 - 10 = 85.
    EXPECT_NEAR(XAfter(0.5f), 85, 0.01f);
    EXPECT_FLOAT_EQ(camera.transform().position().y, 7);

    runner.DestroyImmediate();
    // Without its target the view stays where it is and does not cover the last ten units.
    EXPECT_NEAR(XAfter(1), 85, 0.01f);
}

} // namespace
} // namespace engine
