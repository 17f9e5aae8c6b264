#pragma once

#include "engine/scene/Layers.h"
#include "foundation/base/SingletonMonoBase.h"

namespace engine {
class VirtualCamera;
}

namespace pumvale {

/// The virtual cameras of a scene. Blends are looked up under these names.
enum class CineCameraId { Idle, FitnessCamera, CloseUpCamera, FrontDesk, RoomLvUpCamera, GUIDE, RACE, Max };

/// The director: keeps exactly one of the scene's virtual cameras active.
class CameraManager final : public SingletonMonoBase<CameraManager> {
public:
    /// The middle of the screen, in fractions from its top left.
    static constexpr engine::Rect RATIO_4_SCREEN_LIMIT{0.1f, 0.2f, 0.8f, 0.6f};

    static bool IsTargetInScreen(engine::Vec3 point);

    CineCameraId curCamera() const { return _curCamera; }
    /// Blends to that camera, which first takes the place of `target`, if any. Only `RoomLvUpCamera` calls back, when it has arrived.
    void Change(CineCameraId id, const engine::Transform* target = nullptr, engine::Action callback = {});
    void Follow2(CineCameraId id, engine::SceneObject* target, engine::SceneObject* lookAt = nullptr);
    engine::SceneObject& GetCameraTf(CineCameraId id) const;
    /// Tightens the race camera's follow for a high top speed, so that the runner stays in the picture.
    void ChangeDamping(float speed);

    /// Whether a drag swings the view round the avatar.
    bool IsRotateCamera() const { return _isRotateCamera; }
    void SetIsRotateCamera(bool isRotate) { _isRotateCamera = isRotate; }

    /// Fields: `arrCameras` by id (null where the scene has none), `arrCullingMask` by id (everything unless given),
    /// `closeUpTime`, `rotationSpeed`, `maxDamp`, `maxSpeed`.
    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    engine::VirtualCamera& CameraOf(CineCameraId id) const;
    float BlendTimeTo(CineCameraId id) const;
    void ValidateCameras(const engine::Transform* target);
    void OnIdleCameraArrived();

    std::vector<engine::Ref<engine::VirtualCamera>> _arrCameras;
    std::vector<engine::LayerMask> _arrCullingMask;
    CineCameraId _curCamera = CineCameraId::Idle;
    float _closeUpTime = 0;
    float _timer = 0;
    bool _isShowCamera = false;
    /// Degrees for each pixel of drag.
    float _rotationSpeed = 100;
    bool _isRotateCamera = false;
    bool _isDragging = false;
    float _maxDamp = 0.6f;
    /// The speed up to which the full damping applies.
    float _maxSpeed = 300;
};

} // namespace pumvale
