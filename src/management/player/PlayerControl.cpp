/*
 * Walks the player by the joystick, or draws it towards an anchor while it stands. Each OnUpdate
 * chooses Walk or Stand, and OnLateUpdate then measures the distance really covered to drive the
 * animator. Locks of several kinds share one bit mask, and the stick steers only while that mask
 * is zero.
 */
#include "management/player/PlayerControl.h"

#include "engine/ai/nav/CharacterController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Timers.h"
#include "engine/ui/widgets/Joystick.h"
#include "foundation/extend/QuonTransformExt.h"
#include "foundation/extend/Scalars.h"
#include "foundation/extend/Vectors.h"
#include "management/player/GoodsStacker.h"
#include "management/player/PlayerConductor.h"
#include "ui/gym/GameFrameWindow.h"

namespace pumvale {

namespace {

constexpr float ALIGNED_DISTANCE = 0.1f;
constexpr float LEAST_SPEED = 0.0001f;

} // namespace

void PlayerControl::Describe(engine::Fields& field) {
    SingletonMonoBase::Describe(field);
    field.Required("anmChar", _anmChar);
    field.Required("ridesTrigger", _ridesTrigger);
    field.Required("sucker", _sucker);
    field.Required("stacker", _stacker);
    field.Required("conductor", _conductor);
    field("delayUseCFO", _delayUseCFO);
    field("desireSpeed", _desireSpeed);
    field("itvWorking", _itvWorking);
    field("cleanSpeed", _cleanSpeed);
    field("repairSpeed", _repairSpeed);
    field("cureSpeed", _cureSpeed);
    field("mediateSpeed", _mediateSpeed);
    field("carryNum", _carryNum);
}

void PlayerControl::OnWake() {
    SingletonMonoBase::OnWake();
    _controller = GetComponent<engine::CharacterController>();
    _asLoopSfx = GetComponent<engine::AudioSource>();
    // Starting from the real position keeps the first measured speed free of a jump from the
    // origin.
    _posLastFrame = transform().position();
}

// The heading is read once, so later turns of the camera do not change the steering. Without a
// main camera it stays unrotated.
void PlayerControl::OnStart() {
    // Only roughly the camera's heading, and not of unit length; the direction is normalised after it has been turned.
    if (const engine::Camera* camera = engine::Camera::Main()) _cameraRotate = engine::Quat(1, 0, camera->transform().rotation().y, 0);
    _stacker->SetCarryNum(_carryNum);
}

float PlayerControl::GetWorkEfficiency(WorkType type) const {
    switch (type) {
    // This value is a time, where less is faster, while the others are rates: at 70 percent a
    // second, 100 percent takes about 1.43 s.
    case WorkType::CheckIn: return _itvWorking;
    case WorkType::Clean: return _cleanSpeed;
    case WorkType::Repair: return _repairSpeed;
    case WorkType::Cure: return _cureSpeed;
    case WorkType::Mediate: return _mediateSpeed;
    default: return 0;
    }
}

engine::Vec3 PlayerControl::DirectionOf(engine::Vec2 lean) const {
    // The length of the lean is dropped, so {0.3, 0} and {1, 0} lead the same way at the same
    // speed.
    return engine::Normalized(_cameraRotate * engine::Normalized(QuonVector3Ext::XY2XZ(lean)));
}

void PlayerControl::OnUpdate() {
    const bool isSteered = _stick && _markBreakedStick == 0;
    const engine::Vec3 direction = isSteered ? DirectionOf({_stick->horizontal(), _stick->vertical()}) : engine::Vec3(0);
    if (direction == engine::Vec3(0))
        Stand();
    else
        Walk(direction);
}

void PlayerControl::Walk(engine::Vec3 direction) {
    _ridesTrigger->SetActive(false);
    // The flag stays true for the whole stop, even after the timer has fired, so Stand sets one
    // timer per stop. With the default delay of 0.15 s, a pause of 0.1 s never brings the trigger
    // back.
    if (std::exchange(_delayingShowCFO, false)) engine::ui::Timers::Remove({this, &PlayerControl::ShowCFO});
    transform().SetRotation(engine::LookRotation(direction));
    _controller->Move(direction * _desireSpeed * _speedRate * engine::Time::delta());
}

void PlayerControl::Stand() {
    if (!std::exchange(_delayingShowCFO, true)) engine::ui::Timers::After(_delayUseCFO, {this, &PlayerControl::ShowCFO});
    if (!_tlAlign2) return;
    // At speed 10 and a frame of 0.02 s the share is 0.2: a distance of 1 shrinks to 0.8, then
    // 0.64, and falls below 0.1 in the 11th frame.
    const float share = _speedAlign * engine::Time::delta();
    transform().SetPositionAndRotation(engine::Lerp(transform().position(), _tlAlign2->position(), share),
                                       engine::Slerp(transform().rotation(), _tlAlign2->rotation(), engine::Clamp01(share)));
    // The callback is taken out before it runs, so it fires once and may itself call FollowTarget
    // without losing the new callback. The anchor stays set, and the drawing goes on until
    // StopFollow.
    if (glm::distance(transform().position(), _tlAlign2->position()) < ALIGNED_DISTANCE) std::exchange(_onAligned, {})();
}

void PlayerControl::OnLateUpdate() {
    // A frame of no length would divide by zero below. The last position is kept, so the next
    // frame covers the whole distance.
    if (engine::Time::delta() <= 0) return;
    const engine::Vec3 position = transform().position();
    // The speed comes from real movement and not from the stick, so pushing against an obstacle
    // gives 0, and 0.26 units in 0.02 s give 13.
    const float speed = glm::distance(position, std::exchange(_posLastFrame, position)) / engine::Time::delta();
    const float before = std::exchange(_walkSpeed, speed < LEAST_SPEED ? 0 : speed);
    if (_walkSpeed != before) _anmChar->SetFloat("speed", _walkSpeed);
}

void PlayerControl::FollowTarget(engine::SceneObject& anchor, float speed, engine::Action callback) {
    if (const auto hud = GameFrameWindow::Inst()) hud->HideOpenBuildBtn();
    _tlAlign2 = anchor;
    _speedAlign = speed;
    _onAligned = std::move(callback);
}

void PlayerControl::StopFollow(const engine::SceneObject* anchor) {
    // Leaving an old anchor must not end the pull towards a newer one.
    if (!anchor || anchor == _tlAlign2) _tlAlign2 = nullptr;
}

void PlayerControl::Teleport(const engine::Transform& anchor) {
    QuonTransformExt::SyncGlobalPosAndFacing(transform(), anchor);
    engine::Physics::Teleported(object());
}

void PlayerControl::SetJoystick(engine::ui::Joystick& stick) {
    _stick = stick;
    // Applies locks that were taken before there was a stick.
    UpdateJoystick();
}

void PlayerControl::LockJoystick(BreakJoyStickType type) {
    // A type owns one bit and not a count: two DUTY locks end with one unlock, while UI and DUTY
    // together keep the stick hidden until both are gone.
    _markBreakedStick = BitUtil::SetBit(_markBreakedStick, static_cast<int>(type), true);
    UpdateJoystick();
}

void PlayerControl::UnlockJoystick(BreakJoyStickType type) {
    _markBreakedStick = BitUtil::SetBit(_markBreakedStick, static_cast<int>(type), false);
    UpdateJoystick();
}

void PlayerControl::UpdateJoystick() {
    if (!_stick) return;
    _stick->SetVisible(_markBreakedStick == 0);
    if (_markBreakedStick != 0) _stick->Release();
}

bool PlayerControl::IsJoystickLocked(BreakJoyStickType type) const {
    return BitUtil::GetBit(_markBreakedStick, static_cast<int>(type)) != 0;
}

void PlayerControl::LogJoystickState() const {
    engine::Log::Info("Joystick state is {}", _markBreakedStick);
}

void PlayerControl::PlayWork(bool isWork) {
    _anmChar->SetBool("isWork", isWork);
}

void PlayerControl::DisPlayExcitation(bool isPlay) {
    _anmChar->SetBool("isExcitation", isPlay);
}

void PlayerControl::PlaySlapAnim() {
    _anmChar->SetTrigger("slap");
}

void PlayerControl::PlayAudio(const engine::ClipPtr& clip, float volume) {
    // While muted the clip is not even set, so unmuting in the middle of a job does not start its
    // sound.
    if (_asLoopSfx->mute) return;
    _asLoopSfx->clip = clip;
    _asLoopSfx->volume = volume;
    _asLoopSfx->Play();
}

void PlayerControl::StopAudio() {
    _asLoopSfx->Stop();
}

void PlayerControl::SwitchSfxMute() {
    _asLoopSfx->mute = !_asLoopSfx->mute;
}

} // namespace pumvale
