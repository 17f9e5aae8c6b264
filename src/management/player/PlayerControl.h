#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/base/SingletonMonoBase.h"
#include "management/Anchor.h"
#include "management/jobs/IInterrupt.h"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
} // namespace engine

namespace engine::ui {
class Joystick;
}

namespace pumvale {

class GoodsStacker;
class PlayerConductor;

/// What holds the player still: a window, a duty, or the tutorial's camera.
enum class BreakJoyStickType { UI, DUTY, GUIDE };

/// The walking player. Its object is tagged "Player", and carries a collider, a `CharacterController` and a looping `AudioSource`.
///
/// Fields: `anmChar`; the children `ridesTrigger` (tagged "CFO", with a trigger, `CFO` and `MoneyGun`), `sucker` (tagged "Sucker", with a
/// collider), `stacker` and `conductor`; `delayUseCFO`, `desireSpeed`, `carryNum`, `itvWorking` (seconds for a ticket), and `cleanSpeed`,
/// `repairSpeed`, `cureSpeed` and `mediateSpeed` (percent a second).
class PlayerControl final : public SingletonMonoBase<PlayerControl> {
public:
    engine::SceneObject& sucker() const { return *_sucker; }
    GoodsStacker& stacker() const { return *_stacker; }
    PlayerConductor& conductor() const { return *_conductor; }
    float GetWorkEfficiency(WorkType type) const;
    void ReSetSpeedRate() { _speedRate = 1; }
    /// The way on the floor that a lean of the stick leads.
    engine::Vec3 DirectionOf(engine::Vec2 lean) const;

    /// While it stands still, it is drawn to the anchor.
    void FollowTarget(engine::SceneObject& anchor, float speed, engine::Action callback = {});
    /// Null ends the drawing whatever the anchor.
    void StopFollow(const engine::SceneObject* anchor);
    bool notAlign() const { return !_tlAlign2; }
    void Teleport(const engine::Transform& anchor);

    void SetJoystick(engine::ui::Joystick& stick);
    void LockJoystick(BreakJoyStickType type);
    void UnlockJoystick(BreakJoyStickType type);
    void UpdateJoystick();
    /// By a window or a duty; the tutorial does not count.
    bool IsJoystickLocked() const { return IsJoystickLocked(BreakJoyStickType::UI) || IsJoystickLocked(BreakJoyStickType::DUTY); }
    bool IsJoystickLocked(BreakJoyStickType type) const;
    void LogJoystickState() const;

    /// The carrying pose.
    void PlayWork(bool isWork);
    void DisPlayExcitation(bool isPlay);
    void PlaySlapAnim();
    void PlayAudio(const engine::ClipPtr& clip, float volume);
    void StopAudio();
    void SwitchSfxMute();

    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Walk(engine::Vec3 direction);
    void Stand();
    void ShowCFO() { _ridesTrigger->SetActive(true); }

    engine::Ref<engine::Animator> _anmChar;
    engine::Ref<engine::SceneObject> _ridesTrigger;
    Anchor _sucker;
    engine::Ref<GoodsStacker> _stacker;
    engine::Ref<PlayerConductor> _conductor;
    float _delayUseCFO = 0.15f;
    float _desireSpeed = 13;
    float _itvWorking = 0.7f;
    float _cleanSpeed = 70;
    float _repairSpeed = 40;
    float _cureSpeed = 50;
    float _mediateSpeed = 50;
    int _carryNum = 6;

    engine::Ref<engine::ui::Joystick> _stick;
    engine::Ref<engine::AudioSource> _asLoopSfx;
    engine::Ref<engine::CharacterController> _controller;
    engine::Vec3 _posLastFrame{0};
    engine::Quat _cameraRotate = engine::NO_ROTATION;
    float _walkSpeed = 0;
    float _speedRate = 1;
    bool _delayingShowCFO = false;
    Anchor _tlAlign2;
    float _speedAlign = 0;
    engine::Action _onAligned;
    int _markBreakedStick = 0;
};

/// Stands in on the player's model for a receiver of animation events.
class PlayerAnimationEvent final : public engine::Component {};

} // namespace pumvale
