#pragma once

#include "core/tables/BtnType.h"
#include "core/tables/DecorateType.h"
#include "engine/base/Math.h"
#include "foundation/extend/Collections.h"

namespace engine {
class Fields;
}

// Balance data laid out by column, as a designer edits it. The running game reads the tables of TableRows.h instead.
namespace pumvale {

/// The prices of an upgrade button's levels.
struct ButtonData {
    std::vector<int> arrLvUpMoney;

    virtual ~ButtonData() = default;
    virtual BtnType btnType() const { return BtnType::Max; }
    int maxLv() const { return static_cast<int>(arrLvUpMoney.size()) + 1; }
    int GetLvUpMoney(int lv) const { return arrLvUpMoney.at(lv); }
    virtual void Describe(engine::Fields& field);
};

/// What each level of the Hand button gives.
struct HandData final : ButtonData {
    std::vector<float> arrFatigueDropSpeed;
    std::vector<engine::Vec2> arrAcceleration;
    std::vector<float> arrSwimSpeedAdd;
    std::vector<int> arrMuscleUpperLimit;
    std::vector<engine::Vec3> arrFitnessSpeed;

    BtnType btnType() const override { return BtnType::Hand; }
    float GetFatigueDropSpeed(int lv) const { return QuonListExtend::ClampedAt(arrFatigueDropSpeed, lv); }
    engine::Vec2 GetAcceleration(int lv) const { return QuonListExtend::ClampedAt(arrAcceleration, lv); }
    float GetSwimSpeedAdd(int lv) const { return QuonListExtend::ClampedAt(arrSwimSpeedAdd, lv); }
    int GetMuscleUpperLimit(int lv) const { return QuonListExtend::ClampedAt(arrMuscleUpperLimit, lv); }
    engine::Vec3 GetFitnessSpeed(int lv) const { return QuonListExtend::ClampedAt(arrFitnessSpeed, lv); }
    void Describe(engine::Fields& field) override;
};

/// What each level of the Foot button gives.
struct FootData final : ButtonData {
    std::vector<float> arrFatigueUpSpeed;
    std::vector<float> arrMinSpeed;
    std::vector<int> arrMuscleUpperLimit;

    BtnType btnType() const override { return BtnType::Foot; }
    float GetFatigueUpSpeed(int lv) const { return QuonListExtend::ClampedAt(arrFatigueUpSpeed, lv); }
    float GetMinSpeed(int lv) const { return QuonListExtend::ClampedAt(arrMinSpeed, lv); }
    int GetMuscleUpperLimit(int lv) const { return QuonListExtend::ClampedAt(arrMuscleUpperLimit, lv); }
    void Describe(engine::Fields& field) override;
};

/// What each level of the Money button gives.
struct MoneyData final : ButtonData {
    std::vector<int> arrMoneyValue;

    BtnType btnType() const override { return BtnType::Money; }
    int GetMoneyValue(int lv) const { return QuonListExtend::ClampedAt(arrMoneyValue, lv); }
    void Describe(engine::Fields& field) override;
};

/// One decoration.
struct DecorateData {
    DecorateType decorateType = DecorateType::RidesSkin1;
    float value = 0;
    int money = 0;

    void Describe(engine::Fields& field);
};

/// A theme's decorations.
struct ListDecorateData {
    std::vector<DecorateData> lstDecorateData;

    int length() const { return static_cast<int>(lstDecorateData.size()); }
    /// Null beyond the end.
    const DecorateData* GetDecorateData(int idx) const { return idx < length() ? &lstDecorateData.at(idx) : nullptr; }
    void Describe(engine::Fields& field);
};

/// One rival and the course for the race.
struct RaceData {
    int poolNums = 0;
    bool isMan = true;
    int hairSkinIdx = 0;
    int skinIdx = 0;
    std::vector<int> arrMusclePower;
    engine::Vec2 swimSpeedRange{0};
    float swimAcceleration = 0;
    int power = 0;
    int winMoney = 0;

    void Describe(engine::Fields& field);
};

} // namespace pumvale
