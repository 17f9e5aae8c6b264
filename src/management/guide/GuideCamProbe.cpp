/*
 * Flies a probe from the player to a target and back while the GUIDE camera follows it and the
 * joystick is held. DoGuide stores the request, StartGuide flies at once or after a delay, and
 * OnGuideComplete ends the trip. DoFollowGuide skips the flight and lasts until
 * CompleteFollowGuide. Both entry points first call UnlockMoving, which kills running tweens and
 * undoes an earlier lock.
 */
#include "management/guide/GuideCamProbe.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Timers.h"
#include "foundation/extend/QuonTransformExt.h"
#include "foundation/ui/WindowManager.h"
#include "management/player/PlayerControl.h"
#include "management/staff/NpcBase.h"
#include "ui/WindowId.h"

namespace pumvale {

namespace {

constexpr float MIN_FLIGHT_SECONDS = 0.6f;
constexpr float REACHED_DISTANCE = 0.1f;
constexpr int STAFF_WINDOW_REOPENED = 1;

} // namespace

void GuideCamProbe::Describe(engine::Fields& field) {
    field("speed", _speed);
    field("maxDur", _maxDur);
    field("easeMover", _easeMover);
    field("delay", _delay);
    // StartGuide divides by the speed, and std::clamp needs an upper bound that is not below the
    // lower one.
    field.Check(_speed > 0 && _maxDur >= MIN_FLIGHT_SECONDS, "speed or maxDur is too low");
}

bool GuideCamProbe::IsTargetInScreen(engine::Vec3 position) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Vec3 point = camera->WorldToViewport(position);
    // Viewport y grows upwards but the limit counts from the top, so a point at y 0.95 becomes
    // 0.05 and is out. The z test drops points behind the camera.
    return point.z > 0 && RATIO_4_SCREEN_LIMIT.Contains({point.x, 1 - point.y});
}

void GuideCamProbe::DoGuide(engine::SceneObject& target, float customDelay, bool inScreenCheck, bool isRotate) {
    _inScreenCheck = inScreenCheck;
    _isRotate = isRotate;
    UnlockMoving();
    _target = target;
    hasGuided = false;

    // A start still waiting from an earlier call would otherwise run as well.
    engine::ui::Timers::Remove({this, &GuideCamProbe::StartGuide});
    const float delay = customDelay == OWN_DELAY ? _delay : customDelay;
    if (delay > 0)
        engine::ui::Timers::After(delay, {this, &GuideCamProbe::StartGuide});
    else
        StartGuide();
}

void GuideCamProbe::DoGuideNpc(NpcBase& npc) {
    // The screen check is off because the npc is released only by a flight, even if it is in view
    // already.
    DoGuide(npc.object(), OWN_DELAY, false, false);
    _npc = npc;
}

void GuideCamProbe::StartGuide() {
    const engine::Vec3 destination = _target->position();
    // A target in sight counts as guided without any lock or flight.
    hasGuided = _inScreenCheck && IsTargetInScreen(destination);
    QuonTransformExt::SyncGlobalPosAndFacing(transform(), PlayerControl::inst()->transform());
    if (hasGuided) return;

    LockOn(object());
    // Seconds one way: at speed 35, a distance of 7 gives 0.2, raised to 0.6, and 70 gives 2, cut
    // to 1.6. The yoyo loop doubles this for the whole trip.
    const float seconds = std::clamp(glm::distance(transform().position(), destination) / _speed, MIN_FLIGHT_SECONDS, _maxDur);
    const auto thereAndBack = [this](engine::Tween& tween) { return &tween.SetEase(_easeMover).SetLoops(2, engine::LoopType::Yoyo); };
    if (_isRotate)
        _tlRotate =
            thereAndBack(engine::tween::Rotate(CameraManager::inst()->GetCameraTf(CineCameraId::GUIDE), _target->rotation(), seconds));
    _tlMover = thereAndBack(engine::tween::Move(transform(), destination, seconds));
    _tlMover->OnUpdate({this, &GuideCamProbe::ReleaseNpcWhenReached}).OnComplete({this, &GuideCamProbe::OnGuideComplete});
}

void GuideCamProbe::ReleaseNpcWhenReached() {
    if (_npc && glm::distance(transform().position(), _npc->transform().position()) < REACHED_DISTANCE) _npc->StartMove();
}

void GuideCamProbe::DoFollowGuide(engine::SceneObject& followTarget) {
    UnlockMoving();
    hasGuided = false;
    QuonTransformExt::SyncGlobalPosAndFacing(transform(), followTarget);
    LockOn(followTarget);
}

void GuideCamProbe::LockOn(engine::SceneObject& followTarget) {
    CameraManager& director = *CameraManager::inst();
    _locked = true;
    PlayerControl::inst()->LockJoystick(BreakJoyStickType::GUIDE);
    // Has to be read before the switch to GUIDE, or there would be no camera to go back to.
    _cacheCameraId = director.curCamera();
    director.Follow2(CineCameraId::GUIDE, &followTarget);
    director.Change(CineCameraId::GUIDE);
}

void GuideCamProbe::OnGuideComplete() {
    hasGuided = true;
    UnlockMoving();
    NpcBase* npc = std::exchange(_npc, nullptr);
    if (!npc) return;
    npc->StartMove(); // A long frame can carry the probe past it unseen.
    WindowManager::Open(WindowId::HR, STAFF_WINDOW_REOPENED);
}

void GuideCamProbe::UnlockMoving() {
    KillTween();
    // Without a lock of its own the probe must not release the joystick or touch the camera.
    if (!std::exchange(_locked, false)) return;
    PlayerControl::inst()->UnlockJoystick(BreakJoyStickType::GUIDE);
    // If another camera has taken over meanwhile, it stays.
    if (CameraManager::inst()->curCamera() == CineCameraId::GUIDE) CameraManager::inst()->Change(_cacheCameraId);
}

void GuideCamProbe::KillTween() {
    engine::Kill(_tlMover);
    engine::Kill(_tlRotate);
}

} // namespace pumvale
