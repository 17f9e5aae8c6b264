#pragma once

#include "core/camera/CameraManager.h"
#include "engine/tween/Tween.h"
#include "management/Anchor.h"

namespace pumvale {

class NpcBase;

/// What the GUIDE camera follows: it flies from the player to a target and back, holding the joystick meanwhile.
/// Fields: `speed`, `maxDur`, `easeMover`, `delay`.
class GuideCamProbe final : public engine::Component {
public:
    /// In fractions of the screen from its top left.
    static constexpr engine::Rect RATIO_4_SCREEN_LIMIT{0.1f, 0.1f, 0.8f, 0.8f};
    static constexpr float OWN_DELAY = -1;

    bool hasGuided = false;

    static bool IsTargetInScreen(engine::Vec3 position);

    /// With `inScreenCheck` a target that is in sight already is not flown to.
    void DoGuide(engine::SceneObject& target, float customDelay, bool inScreenCheck, bool isRotate);
    /// Shows the staff member's level-up, and then opens the staff window again.
    void DoGuideNpc(NpcBase& npc);
    void DoFollowGuide(engine::SceneObject& followTarget);
    void CompleteFollowGuide() { OnGuideComplete(); }
    void OnGuideComplete();
    void UnlockMoving();
    void KillTween();

    void Describe(engine::Fields& field) override;

private:
    void StartGuide();
    void LockOn(engine::SceneObject& followTarget);
    void ReleaseNpcWhenReached();

    float _speed = 35;
    float _maxDur = 1.6f;
    engine::Ease _easeMover = engine::Ease::InOutCubic;
    float _delay = 0;

    Anchor _target;
    engine::Ref<engine::Tween> _tlMover, _tlRotate;
    bool _locked = false;
    CineCameraId _cacheCameraId = CineCameraId::Idle;
    bool _inScreenCheck = true;
    bool _isRotate = false;
    engine::Ref<NpcBase> _npc;
};

} // namespace pumvale
