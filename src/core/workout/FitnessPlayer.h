#pragma once

#include "core/character/CharacterTypes.h"
#include "core/tables/BtnType.h"
#include "foundation/base/SingletonMonoBase.h"

#include <initializer_list>

namespace pumvale {

class CustomerActor;
class FitnessRides;
class MuscleControl;
class NumTipsWorldUI;

/// The player's avatar: trains on the ride while the finger is held, rests, grows, and leaves for races.
class FitnessPlayer final : public SingletonMonoBase<FitnessPlayer> {
public:
    void SetIsPressHold(bool isPressHold);
    float maxFatigueValue() const { return _baseFatigueValue; }
    void OnRest();
    void RestEnd();

    void ChangeFitnessRides(FitnessRides& rides);
    /// The ride has changed its look.
    void UpdateSkin();
    /// A clip of the ride has ended, which is when the prop passes from the machine to the hands.
    void AnimEnd();
    void OnCreatPowerUpUI() {}
    void DisplayLightFx(bool /*isShow*/) {}

    /// Takes the target's place and facing.
    void TP(const engine::Transform& target);
    void EnterRace();
    void EixtRace();

    // What decorations bring.
    void FatigueValueUp(float factor);
    void FitnessSpeedUp(float factor);
    void AddTowel();
    void AddWater();

    void ResetMusclePower();

    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;

private:
    /// How fast the avatar trains: from `min`, rising by `acceleration` a second up to `max`.
    struct FitnessSpeed {
        float min = 0, max = 0, acceleration = 0;
    };

    void OnUpdate() override;
    void PayTick();
    void ReadHandRow(float speedFactor);
    void BtnLvUp(BtnType type);
    void GrowMuscles(std::initializer_list<MuscleType> muscles, int power);
    void GetOnRide();
    void GetOffRide();
    void ShowProp(bool isShow);
    bool isOnBike() const;

    engine::Ref<MuscleControl> _muscleControl;
    engine::Ref<CustomerActor> _outlook;
    engine::Ref<FitnessRides> _fitnessRides;
    engine::Ref<NumTipsWorldUI> _powerTips;
    PlayerType _playerType = PlayerType::Man;
    std::vector<int> _listPartPower;

    bool _isPressHold = false;
    bool _onRace = false;
    /// A rest has been ordered, and its pose is shown.
    bool _isRest = false;
    bool _onRest = false;
    /// The prop has yet to pass to the hands.
    bool _showItem = false;

    FitnessSpeed _fitnessSpeed;
    float _curAnimSpeed = 0;
    float _timer = 0;
    float _addMoneyInv = 0;
    float _onceAnimAddMoneyCount = 0;
    float _baseFatigueValue = 100;
};

} // namespace pumvale
