#pragma once

#include "core/camera/CameraManager.h"
#include "core/machine/RidesType.h"
#include "management/facilities/Facilities.h"
#include "management/facilities/FitnessData.h"

namespace pumvale {

class FacilitieSkinControl;
class FitnessModelControl;
class MoneyMatrix;
class PowerUpWorldUI;
struct RidesInst;
enum class VipMark;

/// A machine: it seats a customer, pays for the workout, gets dirty with every use and breaks after some.
/// A trigger on its own object, if any, offers the player a new skin.
///
/// Further fields: `ridesType`, `ftnessData`, `lstMuscleType` (for the tips; the data's unless given), `skinControl`, `moneyHub`,
/// `tfMoneyArray` (where a VIP's notes land, on open floor), `cineCameraId`, `closeUpTime`, and for each skin (the last entry serves the
/// rest) `fitnessTfArr`, `fitnessCameraTfArray` and `fitnessEndCameraTfArray`.
class FitnessFacilities final : public Facilities {
public:
    FitnessFacilities() { _facilitieType = FacilitieType::Fitness; }

    RidesType ridesType() const { return _ridesType; }
    const FitnessData& ftnessData() const { return _ftnessData; }
    /// Free for a new customer.
    bool canUse() const { return _canUse; }
    int skinId() const;

    void InitState() override;
    void OnDirty() override;
    void OnClean() override;
    void OnBad() override;
    void OnRepairCompleted() override;
    void OnBooking() { _canUse = false; }
    /// Shows the skin that the record now names.
    void UpdateSkin();

    /// Both -1 for a muscle that it does not train.
    int GetLevel(MuscleType muscle) const;
    float GetRate(MuscleType muscle) const;
    int GetFitnessCount(bool isVip) const;

    // A workout: FitnessFacilitiesWorkout.cpp
    void EnterRides(engine::SceneObject& customer, bool isChangeCamera);
    void ExitRides(engine::SceneObject& customer, bool isChangeCamera, VipMark vipType);
    /// Ends the view of a VIP's workout early.
    void ExitFitness();
    void StopAnim(bool isStop);
    void PlayAnim(bool isWork);
    void VIPThrowMoney(engine::Vec3 from, float moneyProfit, bool isDelay);
    /// In the workout window.
    void OnCreatPowerUpUI();
    /// Over the customer.
    void OnCreatPowerUpUI(std::vector<engine::Ref<PowerUpWorldUI>> tips);

    void Describe(engine::Fields& field) override;

private:
    /// No better skin is on offer.
    static constexpr int TOP_SKIN = 2;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    const engine::Vec2* LevelAndRateOf(MuscleType muscle) const;
    void ShowModel();
    void OfferBuild(bool isOffered);
    void ResetUseCount();
    void Close();
    void OpenIfReady();
    void Wear();
    void LeaveVipView(CineCameraId camera, const engine::Transform* target);
    void EndCloseUp();
    void ThrowNote(engine::Vec3 from, int value, bool isDelay);

    RidesType _ridesType = RidesType::BenchPress;
    CineCameraId _cineCameraId = CineCameraId::FitnessCamera;
    float _closeUpTime = 2;
    std::vector<MuscleType> _lstMuscleType;
    FitnessData _ftnessData;
    std::vector<Anchor> _fitnessTfArr, _fitnessCameraTfArray, _fitnessEndCameraTfArray, _tfMoneyArray;
    engine::Ref<MoneyMatrix> _moneyHub;
    engine::Ref<FacilitieSkinControl> _skinControl;

    engine::Ref<FitnessModelControl> _fitnessModel;
    engine::Ref<RidesInst> _ridesInst;
    bool _canUse = true;
    /// The last to leave was a VIP, on whom the camera still lingers.
    bool _isWaitCamera = false;
    /// Uses left before it breaks.
    int _curUseCount = 0;
};

} // namespace pumvale
