#pragma once

#include "core/tables/BtnType.h"
#include "core/tables/DecorateType.h"

#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace pumvale {

/// One level of the Hand button: arms and trunk.
struct HandBtnData {
    /// The price of reaching this level.
    int cost = 0;
    int musclePower = 0;
    float fatigueDropSpeed = 0;
    /// Race speed gained each second without a tap, and with each tap.
    float notClickSpeed = 0;
    float clickSpeed = 0;
    /// How far the top race speed lies above the lowest.
    float swimSpeedAdd = 0;
    float minFitnessSpeed = 0;
    float maxFitnessSpeed = 0;
    float fitnessAcc = 0;
    /// Scales how often training pays.
    float addMoneyCount = 0;

    void Describe(engine::Fields& field);
};

/// One level of the Foot button: the legs.
struct FootBtnData {
    int cost = 0;
    int musclePower = 0;
    float fatigueUpSpeed = 0;
    /// The lowest race speed.
    float minSwimSpeed = 0;

    void Describe(engine::Fields& field);
};

/// One level of the Money button.
struct MoneyBtnData {
    int cost = 0;
    /// For each tick of training.
    int money = 0;

    void Describe(engine::Fields& field);
};

/// One decoration, in the order of buying.
struct DecorateValueData {
    int cost = 0;
    /// The bonus in percent.
    float value = 0;
    DecorateType decorateType = DecorateType::RidesSkin1;

    void Describe(engine::Fields& field);
};

/// One rival of a theme's series.
struct RaceLevelData {
    /// Segments of the course.
    int poolNums = 0;
    int winMoney = 0;
    int loseMoney = 0;
    /// 1 for a man.
    int aiGender = 0;
    int aiHairSkinIdx = 0;
    int aiSkinIdx = 0;
    int aiPower = 0;
    float minSpeed = 0;
    float maxSpeed = 0;
    float acc = 0;
    /// Seven powers between commas, from Shoulder to Neck.
    std::string musclePower;

    std::vector<int> MusclePowers() const;
    void Describe(engine::Fields& field);
};

} // namespace pumvale
