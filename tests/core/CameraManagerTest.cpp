/*
 * Checks when camera changes call back, how speed sets the damping, and that a drag without an
 * avatar turns nothing. Each test gets a small rig, written as JSON in place of the game's assets,
 * and steps the frames itself.
 */
#include "core/camera/CameraManager.h"

#include "core/CoreTest.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "foundation/base/MsgType.h"

namespace pumvale {
namespace {

using enum CineCameraId;

class CameraManagerTest : public CoreTest {
protected:
    // The place in arrCameras is what links a camera to its id, so the nulls must stay to keep the
    // later ones in position. Blends to Idle take 2 s, others 1 s.
    CameraManagerTest() {
        UseAssets({{"rig.json", R"({"children": [
            {"name": "Camera", "components": {"Camera": {}, "CameraBrain": {"blends": [{"to": "Idle", "seconds": 2}, {"seconds": 1}]}}},
            {"name": "Director", "components": {"CameraManager": {"arrCameras": ["Idle", null, null, null, "Room", null, "RACE"]}},
             "children": [{"name": "Idle", "components": {"VirtualCamera": {}}},
                          {"name": "Room", "components": {"VirtualCamera": {}}},
                          {"name": "RACE", "components": {"VirtualCamera": {}}}]},
            {"name": "Core", "components": {"Core": {}}}]})"}});
        engine::Prefab::Load("rig").Instantiate();
        test::RunFrames(1);
    }

    static CameraManager& director() { return *CameraManager::inst(); }
};

TEST_F(CameraManagerTest, CallsBackOnceWhenEachBlendIsOver) {
    std::string heard;
    MsgType::IDLE_CAMERA += {&director(), [&heard] { heard += "idle "; }};
    engine::SceneObject& room = engine::SceneObject::Create("Room");
    room.SetPosition({5, 0, 0});

    // Asking twice for the same camera must still end in one "room".
    for (int twice = 0; twice < 2; ++twice) director().Change(RoomLvUpCamera, &room, {&room, [&heard] { heard += "room "; }});
    // The blend takes 1 s: at 0.9 s nothing may be heard, and at 1.1 s the camera must have
    // arrived.
    test::RunSeconds(0.9f);
    EXPECT_EQ(heard, "");
    test::RunSeconds(0.2f);
    EXPECT_EQ(engine::Camera::Main()->transform().position(), room.position());

    director().Change(Idle);
    // Just short of the 2 s blend; the 3 s after it would also reveal a second call.
    test::RunSeconds(1.9f);
    EXPECT_EQ(heard, "room ");
    test::RunSeconds(3);
    EXPECT_EQ(heard, "room idle ");
}

TEST_F(CameraManagerTest, FollowsMoreTightlyAboveItsSpeed) {
    // The two speeds lie on either side of the threshold, and the faster one must get the smaller
    // damping.
    for (const auto& [speed, damping] : {std::pair(100.0f, 0.6f), {600, 0.3f}}) {
        director().ChangeDamping(speed);
        EXPECT_FLOAT_EQ(director().GetCameraTf(RACE).GetComponent<engine::VirtualCamera>()->damping.z, damping);
    }
}

TEST_F(CameraManagerTest, ADragDoesNothingWithoutAnAvatar) {
    director().SetIsRotateCamera(true);
    engine::Input::Press({100, 100});
    test::RunFrames(1);
    engine::Input::Move({101, 100});
    test::RunFrames(1);
    EXPECT_EQ(director().transform().rotation(), engine::NO_ROTATION);
}

} // namespace
} // namespace pumvale
