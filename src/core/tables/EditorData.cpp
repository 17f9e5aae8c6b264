/*
 * Names the columns of the editable balance data for engine::Fields, one Describe for each type.
 * The button types describe the shared price column through their base and then add their own
 * columns.
 */
#include "core/tables/EditorData.h"

#include "engine/base/Fields.h"

namespace pumvale {

void ButtonData::Describe(engine::Fields& field) {
    // Each price is one step up, so a list of 4 prices makes maxLv() return 5.
    field("arrLvUpMoney", arrLvUpMoney);
}

void HandData::Describe(engine::Fields& field) {
    // The override replaces the base version, so without this call the prices would be left out.
    ButtonData::Describe(field);
    // Getters clamp the level for each column separately, so a shorter column repeats its last
    // value.
    field("arrFatigueDropSpeed", arrFatigueDropSpeed);
    field("arrAcceleration", arrAcceleration);
    field("arrSwimSpeedAdd", arrSwimSpeedAdd);
    field("arrMuscleUpperLimit", arrMuscleUpperLimit);
    field("arrFitnessSpeed", arrFitnessSpeed);
}

void FootData::Describe(engine::Fields& field) {
    ButtonData::Describe(field);
    field("arrFatigueUpSpeed", arrFatigueUpSpeed);
    field("arrMinSpeed", arrMinSpeed);
    field("arrMuscleUpperLimit", arrMuscleUpperLimit);
}

void MoneyData::Describe(engine::Fields& field) {
    ButtonData::Describe(field);
    field("arrMoneyValue", arrMoneyValue);
}

void DecorateData::Describe(engine::Fields& field) {
    field("decorateType", decorateType);
    field("value", value);
    field("money", money);
}

void ListDecorateData::Describe(engine::Fields& field) {
    field("lstDecorateData", lstDecorateData);
}

void RaceData::Describe(engine::Fields& field) {
    field("poolNums", poolNums);
    field("isMan", isMan);
    field("hairSkinIdx", hairSkinIdx);
    field("skinIdx", skinIdx);
    field("arrMusclePower", arrMusclePower);
    field("swimSpeedRange", swimSpeedRange);
    field("swimAcceleration", swimAcceleration);
    field("power", power);
    field("winMoney", winMoney);
}

} // namespace pumvale
