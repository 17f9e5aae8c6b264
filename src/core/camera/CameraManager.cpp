/*
 * Switches between the scene's virtual cameras by making one object active and the others
 * inactive, and leaves the movement between them to the engine's `CameraBrain`. `Change` is the
 * way in: it works out the blend's length, arranges what should happen on arrival, then lets
 * `ValidateCameras` apply the choice. `_curCamera` holds the choice and also picks the culling
 * mask. Apart from that, `OnUpdate` turns the view with a drag while rotation is allowed.
 */
#include "core/camera/CameraManager.h"

#include "core/workout/FitnessPlayer.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "foundation/base/MsgType.h"
#include "foundation/base/TimeManager.h"

#include <fmt/core.h>

namespace pumvale {

void CameraManager::Describe(engine::Fields& field) {
    field.Required("arrCameras", _arrCameras);
    field("arrCullingMask", _arrCullingMask);
    field("closeUpTime", _closeUpTime);
    field("rotationSpeed", _rotationSpeed);
    field("maxDamp", _maxDamp);
    field("maxSpeed", _maxSpeed);
}

void CameraManager::OnWake() {
    SingletonMonoBase::OnWake();
    // Brings both lists to one entry for each id, 7 in all. A short list is filled up with null
    // cameras and default masks, so indexing by a valid id stays in range.
    _arrCameras.resize(static_cast<int>(CineCameraId::Max));
    _arrCullingMask.resize(_arrCameras.size());
}

void CameraManager::OnStart() {
    ValidateCameras(nullptr);
}

// An id outside the list throws from `at`, and an id whose entry is null throws a `DataError` that
// names the camera.
engine::VirtualCamera& CameraManager::CameraOf(CineCameraId id) const {
    engine::VirtualCamera* camera = _arrCameras.at(static_cast<int>(id));
    if (!camera) throw engine::DataError(fmt::format("the scene has no camera {}", engine::EnumName(id)));
    return *camera;
}

engine::SceneObject& CameraManager::GetCameraTf(CineCameraId id) const {
    return CameraOf(id).object();
}

// Blends are found by the enum names of the two cameras. Without a main camera or a brain the
// result is 0, so arrival follows without a wait.
float CameraManager::BlendTimeTo(CineCameraId id) const {
    const engine::Camera* main = engine::Camera::Main();
    const auto* brain = main ? main->GetComponent<engine::CameraBrain>() : nullptr;
    return brain ? brain->FindBlend(engine::EnumName(_curCamera), engine::EnumName(id)).seconds : 0;
}

void CameraManager::Change(CineCameraId id, const engine::Transform* target, engine::Action callback) {
    // Asking for the current camera does nothing at all: `target` is not applied and `callback` is
    // not called.
    if (id == _curCamera) return;
    // Must be read before `_curCamera` changes, as it is the blend from the old camera to the new
    // one.
    const float blendTime = BlendTimeTo(id);
    if (id == CineCameraId::Idle) {
        TimeManager::Add(blendTime, {this, &CameraManager::OnIdleCameraArrived});
    } else if (id == CineCameraId::CloseUpCamera) {
        _timer -= blendTime;
        _isShowCamera = true;
    } else if (id == CineCameraId::RoomLvUpCamera && callback) {
        TimeManager::Add(blendTime, std::move(callback));
    }
    _curCamera = id;
    ValidateCameras(target);
}

void CameraManager::OnIdleCameraArrived() {
    TimeManager::Remove({this, &CameraManager::OnIdleCameraArrived}, true);
    MsgType::IDLE_CAMERA();
}

void CameraManager::ValidateCameras(const engine::Transform* target) {
    // Throws if the scene lacks the current camera. `OnStart` comes here with `Idle`, so each
    // scene with this component needs that one.
    engine::VirtualCamera& active = CameraOf(_curCamera);
    // The camera is placed before it is made active, so the blend heads for the right spot.
    if (target) active.transform().SetPositionAndRotation(target->position(), target->rotation());
    for (const auto& camera : _arrCameras)
        if (camera) camera->object().SetActive(camera == &active);
    if (engine::Camera* main = engine::Camera::Main()) main->cullingMask = _arrCullingMask[static_cast<int>(_curCamera)];
}

// A null `target` clears the camera's follow, whereas a null `lookAt` leaves the present one as it
// is.
void CameraManager::Follow2(CineCameraId id, engine::SceneObject* target, engine::SceneObject* lookAt) {
    CameraOf(id).follow = target;
    if (lookAt) CameraOf(id).lookAt = lookAt;
}

void CameraManager::ChangeDamping(float speed) {
    // Above `_maxSpeed` the damping falls in inverse proportion to the speed. With the defaults of
    // 300 and 0.6, a speed of 200 gives 0.6 and a speed of 600 gives 300 * 0.6 / 600 = 0.3.
    CameraOf(CineCameraId::RACE).damping = engine::Vec3(speed <= _maxSpeed ? _maxDamp : _maxSpeed * _maxDamp / speed);
}

bool CameraManager::IsTargetInScreen(engine::Vec3 point) {
    const engine::Camera* main = engine::Camera::Main();
    if (!main) return false;
    const engine::Vec3 seen = main->WorldToViewport(point);
    // The viewport's y counts up from the bottom and the rectangle's down from the top, hence `1 -
    // y`. A point at (0.5, 0.9) becomes (0.5, 0.1), above the 0.2 edge, and is outside.
    return RATIO_4_SCREEN_LIMIT.Contains({seen.x, 1 - seen.y});
}

void CameraManager::OnUpdate() {
    const std::optional<engine::Touch>& touch = engine::Input::touch();
    if (!_isRotateCamera || !touch) return;

    // Only a touch that begins while rotation is allowed starts a drag, so a finger already down
    // when it is switched on does not swing the view.
    if (touch->phase == engine::TouchPhase::Began) _isDragging = true;
    if (touch->phase == engine::TouchPhase::Ended) _isDragging = false;
    // The avatar is looked up afresh: a theme change replaces it, and the gym has none.
    const auto player = FitnessPlayer::inst();
    if (touch->phase == engine::TouchPhase::Moved && _isDragging && player)
        transform().RotateAround(player->transform().position(), engine::UP, touch->delta.x * _rotationSpeed);
}

} // namespace pumvale
