/*
 * Runs the avatar's training: holding speeds it up, and the speed sets how often money is paid.
 * Two parties must stay in step, the avatar's outlook and the current ride, so poses, animation
 * triggers and speeds are sent to both. The race and rest flags decide which events are accepted.
 * A prop starts on the machine and passes to the hands when a clip ends, with `_showItem`
 * remembering that this is still due. Hand upgrades replace the base speeds, foot upgrades just
 * grow muscles, and decorations multiply speed and fatigue.
 */
#include "core/workout/FitnessPlayer.h"

#include "core/camera/CameraManager.h"
#include "core/character/CustomerActor.h"
#include "core/character/items/Towel.h"
#include "core/character/items/WaterBottle.h"
#include "core/character/muscles/MuscleControl.h"
#include "core/config/PrefsDef.h"
#include "core/race/runners/PlayerRaceBase.h"
#include "core/state/AdGlobalBuffer.h"
#include "core/state/GameManager.h"
#include "core/state/SavedProgress.h"
#include "core/workout/FitnessRides.h"
#include "core/workout/PumvaleManager.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "foundation/base/MsgType.h"
#include "foundation/extend/QuonTransformExt.h"
#include "foundation/pool/ObjectPooler.h"
#include "foundation/storage/PrefsJsonUtil.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/PumvaleMoneyFormat.h"
#include "ui/hud/PumvaleFrameWindow.h"
#include "ui/world/NumTipsWorldUI.h"

namespace pumvale {

namespace {

/// Seconds between two ticks of money at a speed of 1 and a count of 1.
constexpr float BASE_TICK_INTERVAL = 0.28f;
/// The HUD shows, and pays, every tick twice.
constexpr float TICKS_PER_COUNT = 0.5f;

// A rate of 0.5 gives a factor of 1.5; a rate of 0 changes nothing.
float BoostFactor() {
    return 1 + AdGlobalBuffer::GlobalFitnessSpeedRate();
}

std::vector<int> LoadMusclePowers() {
    // Missing or short saved data is filled with zeros and a long list is cut, so a muscle's index
    // is always within the list.
    std::vector<int> powers = PrefsJsonUtil::GetList<int>(PrefsDef::PLAYER_MUSCLE_DATA).value_or(std::vector<int>());
    powers.resize(MUSCLE_COUNT);
    for (int& power : powers) power = std::clamp(power, 0, MAX_MUSCLE_POWER);
    return powers;
}

} // namespace

void FitnessPlayer::Describe(engine::Fields& field) {
    field("playerType", _playerType);
    field.Required("powerTips", _powerTips);
}

void FitnessPlayer::OnStart() {
    CameraManager::inst()->Follow2(CineCameraId::RACE, &object());
    _muscleControl = object().GetComponentInChildren<MuscleControl>();
    _outlook = GetComponent<CustomerActor>();
    _listPartPower = LoadMusclePowers();
    _muscleControl->InitMuscle(_listPartPower);
    // A factor of 1 keeps the row's own speeds; decoration bonuses come in through
    // `FitnessSpeedUp`.
    ReadHandRow(1);
    MsgType::BUTTON_LV_UP += {this, &FitnessPlayer::BtnLvUp};
}

// Training

void FitnessPlayer::SetIsPressHold(bool isPressHold) {
    // Repeated calls with the same state do nothing, so a steady hold neither restarts the speed
    // nor fires the triggers again.
    if (isPressHold == _isPressHold) return;
    if (isPressHold) {
        _timer = 0;
        _curAnimSpeed = _fitnessSpeed.min * BoostFactor();
        _outlook->SetAnimTrg();
        _fitnessRides->SetAnimTrg();
    }
    _outlook->SetAnimLoop(isPressHold);
    _fitnessRides->SetAnimLoop(isPressHold);
    _isPressHold = isPressHold;
}

void FitnessPlayer::OnUpdate() {
    if (_onRace || !_isPressHold) return;
    const float deltaTime = engine::Time::delta();
    // The limit is applied before the boost, so an active boost can carry the speed above `max`.
    _curAnimSpeed = std::min(_fitnessSpeed.max, _curAnimSpeed + _fitnessSpeed.acceleration * deltaTime) * BoostFactor();
    if (_fitnessRides) {
        _fitnessRides->UpdateAnimSpeed(_curAnimSpeed);
        _outlook->UpdateAnmSpeed(_curAnimSpeed);
    }

    // Faster training shortens the wait: at speed 2 with a row count of 1, halved to 0.5, it is
    // 0.28 / 2 / 0.5 = 0.28 seconds. At speed 4 it is 0.14.
    _addMoneyInv = BASE_TICK_INTERVAL / _curAnimSpeed / _onceAnimAddMoneyCount;
    _timer += deltaTime;
    if (_timer < _addMoneyInv) return;
    // Starting again from zero drops any surplus time, so a long frame pays one tick at most.
    _timer = 0;
    PayTick();
}

void FitnessPlayer::PayTick() {
    PumvaleFrameWindow::Inst()->CreatMoneyTipsUI(PumvaleManager::inst()->fitnessMoney());
    if (SavedProgress::MarkFirst(PrefsDef::FIRST_MONEY)) AnalysticsUtil::FirstMoney();
}

void FitnessPlayer::OnRest() {
    if (_onRace) return;
    _isRest = _onRest = true;
    // Follows the flags and comes before the pose changes, so the training loops have ended when
    // the resting pose begins.
    SetIsPressHold(false);
    _outlook->OnRest(_fitnessRides->skinId(), isOnBike());
    // A bike's rider rests without leaving it; on other rides the avatar gets off.
    if (isOnBike()) {
        _fitnessRides->DisPlayFitnessObj(true);
        // The last training speed would otherwise carry over into the resting animation.
        _outlook->UpdateAnmSpeed(1);
    } else {
        GetOffRide();
    }
    ShowProp(false);
    PumvaleFrameWindow::Inst()->OnRest();
}

void FitnessPlayer::RestEnd() {
    // A race has already ended the rest in `EnterRace`, and the avatar must not be put back on the
    // ride meanwhile.
    if (_onRace) return;
    _isRest = _onRest = false;
    if (isOnBike())
        _fitnessRides->DisPlayFitnessObj(false);
    else
        GetOnRide();
    // The prop is not shown in the hands yet; `AnimEnd` does that when the next clip ends.
    _showItem = true;
    _outlook->OnRestEnd();
}

// Upgrades

void FitnessPlayer::ReadHandRow(float speedFactor) {
    // The row's values overwrite the current speeds, including factors applied before, which is
    // why the caller supplies a factor.
    const HandBtnData& row = GameManager::inst()->GetHandBtnData();
    _fitnessSpeed = {row.minFitnessSpeed, row.maxFitnessSpeed, row.fitnessAcc};
    FitnessSpeedUp(speedFactor);
    _onceAnimAddMoneyCount = row.addMoneyCount * TICKS_PER_COUNT;
}

void FitnessPlayer::BtnLvUp(BtnType type) {
    using enum MuscleType;
    if (type == BtnType::Hand) {
        // The new row knows nothing of the decorations, so the manager's total for ride looks is
        // applied to it.
        ReadHandRow(PumvaleManager::inst()->fitnessSpeedAddition());
        GrowMuscles({Shoulder, UpperArm, Forearm, Spine, Neck}, GameManager::inst()->GetHandBtnData().musclePower);
    } else if (type == BtnType::Foot) {
        GrowMuscles({Thigh, Calf}, GameManager::inst()->GetFootBtnData().musclePower);
    }
}

// The muscles of a button grow together, so the first speaks for all.
void FitnessPlayer::GrowMuscles(std::initializer_list<MuscleType> muscles, int power) {
    // Muscles never shrink here: an equal or lower power returns before anything is changed or
    // saved.
    if (power <= _listPartPower[MuscleIndex(*muscles.begin())]) return;
    for (const MuscleType muscle : muscles) {
        _listPartPower[MuscleIndex(muscle)] = power;
        _muscleControl->MuscleGrowth(muscle, power);
    }
    PrefsJsonUtil::SetList(PrefsDef::PLAYER_MUSCLE_DATA, _listPartPower);
}

void FitnessPlayer::ResetMusclePower() {
    // Clears the list and its saved copy together, so that `GrowMuscles` accepts low powers again.
    _listPartPower.assign(MUSCLE_COUNT, 0);
    PrefsJsonUtil::SetList(PrefsDef::PLAYER_MUSCLE_DATA, _listPartPower);
}

// Decorations

void FitnessPlayer::FitnessSpeedUp(float factor) {
    _fitnessSpeed.min *= factor;
    _fitnessSpeed.max *= factor;
}

void FitnessPlayer::FatigueValueUp(float factor) {
    // A factor of 1.2 turns 100 into 120. The value changes before the message goes out, so
    // listeners who ask for the maximum get the new one.
    _baseFatigueValue *= factor;
    MsgType::FATIGUE_CHANGE();
    AddWater();
}

void FitnessPlayer::AddWater() {
    const engine::Ref bottle = ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::DRINK).GetComponent<WaterBottle>();
    _outlook->AddItem(*bottle, false);
    bottle->object().SetActive(false);
}

void FitnessPlayer::AddTowel() {
    const engine::Ref towel = ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::TOWEL).GetComponent<Towel>();
    // The towel's animation depends on the avatar's type, so it is set before the towel is handed
    // over.
    towel->ChangeAnim(IsMan(_playerType));
    _outlook->AddItem(*towel, false);
}

// The ride

bool FitnessPlayer::isOnBike() const {
    return _fitnessRides->ridesType() == RidesType::Bike;
}

void FitnessPlayer::GetOnRide() {
    // Must precede `ChangeAnim`: entering may load the ride's record, and until then `skinId()`
    // gives 0. The seat also moves the avatar in one jump, which physics is told of next.
    _fitnessRides->EnterRides(transform());
    engine::Physics::Teleported(object());
    _outlook->ChangeAnim(_fitnessRides->ridesType(), true, _fitnessRides->skinId());
}

void FitnessPlayer::GetOffRide() {
    _fitnessRides->ExitRides();
    _outlook->ChangeAnim(_fitnessRides->ridesType(), false, _fitnessRides->skinId());
}

void FitnessPlayer::ShowProp(bool isShow) {
    _outlook->ChangeHandItemSkin(_fitnessRides->ridesType(), isShow, _fitnessRides->skinId());
}

void FitnessPlayer::ChangeFitnessRides(FitnessRides& rides) {
    // On the first call there is no ride to leave. Later, the old one must be left while
    // `_fitnessRides` still refers to it, since the helpers act on that reference.
    if (_fitnessRides) {
        GetOffRide();
        ShowProp(false);
        _fitnessRides->object().SetActive(false);
    }
    _fitnessRides = rides;
    rides.object().SetActive(true);
    GetOnRide();
    _showItem = true;
}

void FitnessPlayer::AnimEnd() {
    // The flag is tested last so that a clip ending during a race or rest does not use it up.
    // Otherwise `exchange` clears it, and the prop is passed once.
    if (_onRace || _onRest || !std::exchange(_showItem, false)) return;
    _fitnessRides->DisPlayFitnessObj(false);
    ShowProp(true);
}

void FitnessPlayer::UpdateSkin() {
    if (_isRest || !_fitnessRides) return;
    if (isOnBike()) {
        // The bike's pose is switched off and then on again with the new look.
        _outlook->ChangeAnim(RidesType::Bike, false, _fitnessRides->skinId());
        GetOnRide();
    } else {
        // Other rides keep the prop in the hands, so it is swapped there and hidden on the newly
        // shown machine.
        ShowProp(true);
        _fitnessRides->EnterRides(transform());
        _fitnessRides->DisPlayFitnessObj(false);
    }
}

// Races

void FitnessPlayer::TP(const engine::Transform& target) {
    QuonTransformExt::SyncGlobalPosAndFacing(transform(), target);
    engine::Physics::Teleported(object());
}

void FitnessPlayer::EnterRace() {
    // From here until `EixtRace`, training, rest calls and clip ends are ignored.
    _onRace = true;
    _isRest = _onRest = false;
    _outlook->OnRestEnd();
    GetOffRide();
    ShowProp(false);
    SetIsPressHold(false);
    _powerTips->ShowUI(PumvaleMoneyFormat::MoneyFormatToKMB(PlayerRaceBase::inst()->power()));
}

void FitnessPlayer::EixtRace() {
    _outlook->OnRestEnd();
    _powerTips->object().SetActive(false);
    _outlook->DisPlayDance(false, 0);
    // Brings the avatar back from the track to the manager's place before it takes its seat.
    TP(PumvaleManager::inst()->transform());
    GetOnRide();
    // Getting on starts with the prop on the machine, so the handover is due again.
    _showItem = true;
    _onRace = _isRest = false;
}

} // namespace pumvale
