/*
 * Reads the rows of the balance tables and checks them while they load, so that later arithmetic
 * can rely on their ranges. Each Describe first reads all its fields as required ones and then
 * tests the values. AtLeast accepts the limit itself, while Above does not, and so serves where 0
 * must be kept out. The rival's muscle powers arrive as text, which MusclePowers splits both for
 * the check and for later use.
 */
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
    // The limits have to follow the reading, because they test the members that were just filled.
    // A cost of 0 passes, so a level may be free.
    field.AtLeast("cost", cost, 0);
    field.AtLeast("musclePower", musclePower, 0);
    field.AtLeast("fatigueDropSpeed", fatigueDropSpeed, 0);
    field.AtLeast("notClickSpeed", notClickSpeed, 0);
    field.AtLeast("clickSpeed", clickSpeed, 0);
    field.AtLeast("swimSpeedAdd", swimSpeedAdd, 0);
    // Training pays at intervals that these divide.
    field.Above("minFitnessSpeed", minFitnessSpeed, 0);
    field.Above("maxFitnessSpeed", maxFitnessSpeed, 0);
    field.AtLeast("fitnessAcc", fitnessAcc, 0);
    // As a factor of how often training pays, this has to be above 0, unlike the speeds gained in
    // a race, which may be 0.
    field.Above("addMoneyCount", addMoneyCount, 0);
}

void FootBtnData::Describe(engine::Fields& field) {
    field.Required("cost", cost);
    field.Required("musclePower", musclePower);
    field.Required("fatigueUpSpeed", fatigueUpSpeed);
    field.Required("minSwimSpeed", minSwimSpeed);
    field.AtLeast("cost", cost, 0);
    field.AtLeast("musclePower", musclePower, 0);
    // The money of a bar of fatigue is reckoned by dividing by it.
    field.Above("fatigueUpSpeed", fatigueUpSpeed, 0);
    field.AtLeast("minSwimSpeed", minSwimSpeed, 0);
}

void MoneyBtnData::Describe(engine::Fields& field) {
    field.Required("cost", cost);
    field.Required("money", money);
    field.AtLeast("cost", cost, 0);
    // A value of 0 is accepted and makes GetInsertAdMoney come out as 0.
    field.AtLeast("money", money, 0);
}

void DecorateValueData::Describe(engine::Fields& field) {
    field.Required("cost", cost);
    field.Required("value", value);
    field.Required("decorateType", decorateType);
    field.AtLeast("cost", cost, 0);
    field.AtLeast("value", value, 0);
}

std::vector<int> RaceLevelData::MusclePowers() const {
    // Pieces that are no number are dropped without an error, and the rest move up. "1,2,x,4"
    // gives 1, 2, 4, so a position in the result is only reliable when the count is right.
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
    // Without a segment the finish lies where no runner crosses it.
    field.AtLeast("poolNums", poolNums, 1);
    // Both rewards may be 0, but a race never takes money away through a negative one.
    field.AtLeast("winMoney", winMoney, 0);
    field.AtLeast("loseMoney", loseMoney, 0);
    // It picks one of the rival's materials.
    field.AtLeast("aiSkinIdx", aiSkinIdx, 0);
    field.AtLeast("aiPower", aiPower, 0);
    field.AtLeast("minSpeed", minSpeed, 0);
    field.AtLeast("maxSpeed", maxSpeed, 0);
    field.AtLeast("acc", acc, 0);
    // The count exposes a piece that MusclePowers dropped: seven pieces with one unreadable give
    // six and fail, as do eight good ones. A row that passes therefore has one power for each
    // muscle.
    field.Check(MusclePowers().size() == MUSCLE_COUNT, "musclePower is not seven numbers");
}

} // namespace pumvale
