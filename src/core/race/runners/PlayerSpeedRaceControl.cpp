/*
 * Works out the avatar's lowest and highest race speed from the upgrade data and keeps the current
 * speed during a race. OnUpdate raises it over time and moves the avatar, while taps and boosts
 * set it directly and hold that rise back through _isRaceClick until the flag is cleared.
 * Subclasses decide through _isCanMove when movement begins, and can act after each move in
 * CheckPos.
 */
#include "core/race/runners/PlayerSpeedRaceControl.h"

#include "core/camera/CameraManager.h"
#include "core/character/CustomerActor.h"
#include "core/state/GameManager.h"
#include "core/workout/PumvaleManager.h"
#include "engine/base/Time.h"
#include "ui/hud/PumvaleFrameWindow.h"
#include "ui/race/RaceFrameWindow.h"

namespace pumvale {

namespace {

/// Power stands for the speed that a tapping player keeps: this far up from the lowest to the highest.
constexpr float TYPICAL_SPEED = 0.75f;
constexpr float POWER_PER_SPEED = 10;
constexpr float BOOST_FACTOR = 1.2f;

float RaceSpeedAddition() {
    return PumvaleManager::inst()->raceSpeedAddition();
}

} // namespace

engine::Ref<PlayerSpeedRaceControl> PlayerSpeedRaceControl::Current() {
    return inst().As<PlayerSpeedRaceControl>();
}

void PlayerSpeedRaceControl::Describe(engine::Fields& field) {
    field.Required("fxAceProp", _fxAceProp);
}

void PlayerSpeedRaceControl::OnStart() {
    PlayerRaceBase::OnStart();
    ReadSpeeds();
}

void PlayerSpeedRaceControl::ReadSpeeds() {
    const HandBtnData& hand = GameManager::inst()->GetHandBtnData();
    _acceleration = {hand.notClickSpeed, hand.clickSpeed};
    _minSpeed = GameManager::inst()->GetFootBtnData().minSwimSpeed;
    _maxSpeed = _minSpeed + hand.swimSpeedAdd;
}

int PlayerSpeedRaceControl::power() const {
    // With speeds from 2 to 4 and an addition of 1, this is (2 + 2 * 0.75) * 1 * 10 = 35; a
    // fraction would be cut off.
    return static_cast<int>((_minSpeed + (_maxSpeed - _minSpeed) * TYPICAL_SPEED) * RaceSpeedAddition() * POWER_PER_SPEED);
}

float PlayerSpeedRaceControl::speedCap() const {
    return _maxSpeed * RaceSpeedAddition();
}

void PlayerSpeedRaceControl::BtnLvUp(BtnType type) {
    // Taken before ReadSpeeds replaces the speeds that it is worked out from.
    const int oldPower = power();
    ReadSpeeds();

    const auto hud = PumvaleFrameWindow::Inst();
    if (!hud) return;
    // Two tips share the gain.
    const float halfGain = static_cast<float>(power() - oldPower) * 0.5f;
    if (type != BtnType::Money) hud->CreatPowerUpUI(type == BtnType::Foot ? MuscleType::Thigh : MuscleType::Shoulder, halfGain);
    hud->UpDatePlayerPower();
}

void PlayerSpeedRaceControl::StartRace() {
    _isRaceStart = true;
    _isStopAddSpeed = false;
    _isRaceClick = false; // The last race may have ended in the middle of a swing.
    _curSpeed = _minSpeed * RaceSpeedAddition();
    _outlook->UpdateSpeed(_curSpeed);
    CameraManager::inst()->ChangeDamping(speedCap());
}

void PlayerSpeedRaceControl::OnUpdate() {
    if (!_isRaceStart || isStopRace()) return;
    const float deltaTime = engine::Time::delta();
    if (!_isStopAddSpeed && !_isRaceClick && _curSpeed != speedCap()) {
        // From 3 with an acceleration of 2, a frame of 0.02 seconds gives 3.04; the cap keeps the
        // last step from overshooting.
        _curSpeed = std::min(_curSpeed + deltaTime * _acceleration.x, speedCap());
        _outlook->UpdateSpeed(_curSpeed);
        if (const auto hud = RaceFrameWindow::Inst()) hud->UpdateSpeedDial(_curSpeed);
    }
    // Comes after the speed step, so the speed can already rise before the avatar may move.
    if (!_isCanMove) return;
    transform().Translate(engine::FORWARD * deltaTime * _curSpeed);
    CheckPos();
}

float PlayerSpeedRaceControl::OnRaceClick() {
    _isRaceClick = true;
    return _curSpeed = std::min(_curSpeed + _acceleration.y, speedCap());
}

void PlayerSpeedRaceControl::OnUseAceProps() {
    _isRaceClick = true;
    // Goes past the cap, to 6 for a cap of 5. Without _isRaceClick, OnUpdate would cut it back to
    // the cap.
    _curSpeed = speedCap() * BOOST_FACTOR;
    _fxAceProp->SetActive(true);
}

void PlayerSpeedRaceControl::OnUseAcePropsEnd() {
    // The boost ends at the cap itself, not at the speed held before it.
    _curSpeed = speedCap();
    _fxAceProp->SetActive(false);
    _isRaceClick = false;
}

} // namespace pumvale
