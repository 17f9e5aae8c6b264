/*
 * Runs a rival from its race data: Init shows it with its looks and speeds, OnUpdate speeds it up
 * and moves it, and RaceEnd stops it. Nothing here sets _isCanMove to true; the start is left to
 * subclasses.
 */
#include "core/race/runners/RaceAiBase.h"

#include "core/character/Dance.h"
#include "core/character/SkinControl.h"
#include "core/character/muscles/MuscleControl.h"
#include "core/tables/TableRows.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "foundation/extend/QuonTransformExt.h"
#include "ui/PumvaleMoneyFormat.h"
#include "ui/world/NumTipsWorldUI.h"

namespace pumvale {

void RaceAiBase::Describe(engine::Fields& field) {
    field.Required("muscleControl", _muscleControl);
    field.Required("skinControl", _skinControl);
    field.Required("anim", _anim);
    field.Required("powerTips", _powerTips);
}

void RaceAiBase::OnStart() {
    object().SetActive(false);
}

void RaceAiBase::Init(const RaceLevelData& raceData) {
    object().SetActive(true);
    _muscleControl->InitMuscle(raceData.MusclePowers());
    _skinControl->SetSkin(raceData.aiHairSkinIdx, raceData.aiSkinIdx);
    _curSpeed = raceData.minSpeed;
    _maxSpeed = raceData.maxSpeed;
    _acceleration = raceData.acc;
    // The same rival can serve in later races, so a flag left from the last finish must be
    // cleared.
    _isStopAddSpeed = false;
    _powerTips->ShowUI(PumvaleMoneyFormat::PriceFormatToKMB(raceData.aiPower));
}

void RaceAiBase::TP(const engine::Transform& target) {
    QuonTransformExt::SyncGlobalPosAndFacing(transform(), target);
    // Tells physics that the move was a jump and not travel through the space between.
    engine::Physics::Teleported(object());
}

void RaceAiBase::OnUpdate() {
    if (!_isCanMove || _isStopRace) return;
    const float deltaTime = engine::Time::delta();
    // Once _maxSpeed is reached the minimum holds the speed there; after the line the rival keeps
    // the speed it has.
    if (!_isStopAddSpeed) _curSpeed = std::min(_curSpeed + deltaTime * _acceleration, _maxSpeed);
    _anim->SetFloat("speed", _curSpeed);
    transform().Translate(engine::FORWARD * deltaTime * _curSpeed);
    CheckPos();
}

void RaceAiBase::RaceEnd(bool isPlayDance, int danceidx) {
    _isCanMove = false;
    // Stays zero until the next Init, which starts again from the row's minSpeed.
    _curSpeed = 0;
    _anim->SetFloat("speed", 0);
    SetDance(*_anim, isPlayDance, danceidx);
}

} // namespace pumvale
