#include "core/tables/TableRows.h"

#include "core/character/CharacterTypes.h"
#include "engine/base/Fields.h"
#include "engine/base/Text.h"

namespace pumvale {

void HandBtnData::Describe(engine::Fields& field) {
    field.Required("cost", cost);
    field.Required("musclePower", musclePower);
    field.Required("fatigueDropSpeed", fatigueDropSpeed);
    field.Required("notClickSpeed", notClickSpeed);
    field.Required("clickSpeed", clickSpeed);
    field.Required("swimSpeedAdd", swimSpeedAdd);
    field.Required("minFitnessSpeed", minFitnessSpeed);
    field.Required("maxFitnessSpeed", maxFitnessSpeed);
    field.Required("fitnessAcc", fitnessAcc);
    field.Required("addMoneyCount", addMoneyCount);
}

void FootBtnData::Describe(engine::Fields& field) {
    field.Required("cost", cost);
    field.Required("musclePower", musclePower);
    field.Required("fatigueUpSpeed", fatigueUpSpeed);
    field.Required("minSwimSpeed", minSwimSpeed);
}

void MoneyBtnData::Describe(engine::Fields& field) {
    field.Required("cost", cost);
    field.Required("money", money);
}

void DecorateValueData::Describe(engine::Fields& field) {
    field.Required("cost", cost);
    field.Required("value", value);
    field.Required("decorateType", decorateType);
}

std::vector<int> RaceLevelData::MusclePowers() const {
    std::vector<int> powers;
    for (const std::string_view piece : engine::Split(musclePower, ','))
        if (const auto power = engine::ParseNumber<int>(engine::Trim(piece))) powers.push_back(*power);
    return powers;
}

void RaceLevelData::Describe(engine::Fields& field) {
    field.Required("poolNums", poolNums);
    field.Required("winMoney", winMoney);
    field.Required("loseMoney", loseMoney);
    field.Required("aiGender", aiGender);
    field.Required("aiHairSkinIdx", aiHairSkinIdx);
    field.Required("aiSkinIdx", aiSkinIdx);
    field.Required("aiPower", aiPower);
    field.Required("minSpeed", minSpeed);
    field.Required("maxSpeed", maxSpeed);
    field.Required("acc", acc);
    field.Required("musclePower", musclePower);
    field.Check(poolNums >= 0, "poolNums is negative");
    field.Check(MusclePowers().size() == MUSCLE_COUNT, "musclePower is not seven numbers");
}

} // namespace pumvale
