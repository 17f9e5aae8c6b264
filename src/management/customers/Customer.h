#pragma once

#include "management/Anchor.h"
#include "management/customers/CustomerBase.h"
#include "management/customers/CustomerFitnessData.h"

namespace pumvale {

class CureCheck;
class Facilities;
class FiniteQueuer;
class FitnessFacilities;
class MuscleControl;
class PowerUpWorldUI;
class SkinControl;
class TicketGate;
class TipsWorldUI;
class VipWorldUIProbe;
struct SkinList;

/// A visitor: ticket, towel, workout, drink and home. Its object is tagged "Customer" and has a small collider; its body is added later.
///
/// Further fields: `emojiTf`, `dreamBubbleTf`, `cureCheck`, and these labels, inactive in the file: `vipOutLook`, `tipsUI`, `powerUpUIs`.
class Customer final : public CustomerBase {
public:
    /// The pages of the tip over its head.
    static constexpr int TIP_WAITS_FOR_PLAYER = 1;
    static constexpr int TIP_GYM_IS_FULL = 2;

    void Init(PlayerType type, engine::SceneObject& model, std::shared_ptr<CustomerFitnessData> data);
    /// For one who is put straight into the gym.
    void InitOnGym(PlayerType type, engine::SceneObject& model, std::shared_ptr<CustomerFitnessData> data, bool needItem);

    const std::vector<SkinList>& lstSkin() const;
    int skinIdx() const;
    engine::Vec3 dreamBubblePos() const { return _dreamBubbleTf->position(); }
    PlayerType playerType() const { return _playerType; }
    CustomerFitnessData& data() const { return *_customerFitnessData; }
    bool isVip() const { return data().markVip == VipMark::Vip; }
    Facilities* facilitiesDesired() const { return _facilitiesDesired; }
    FitnessFacilities* curFitnessFacilities() const { return _curFitnessFacilities; }
    FiniteQueuer* queue() const;
    /// The desk whose queue it stands in.
    TicketGate* gate() const { return _curGate2CheckIn; }
    bool hasJoinGym() const;
    bool isLeaving() const { return _hasLeavedGym; }
    bool isHurt() const { return _isHurt; }
    HandItemType needItem() const { return _needItem; }
    bool hasTicketChecked() const { return _hasTicketChecked; }
    bool isEnjoyRides() const { return _isEnjoyRides; }
    int enjoyfitnessCount() const { return _enjoyfitnessCount; }

    // The visit: Customer.cpp
    void ChangeToVip();
    /// Joins the queue of the facility's first free desk, if it has one.
    void GoToFitness(Facilities& facilities);
    bool isDesiredGate(const TicketGate& gate) const { return _curGate2CheckIn == &gate; }
    bool CheckTicketGate(const TicketGate& gate) const { return isDesiredGate(gate); }
    void OnTicketChecked(bool isPlayEmoji, bool isSad);
    void SetFitnessFacilities(FitnessFacilities& machine);
    /// Books the machine, for one of its muscles at random, and counts it as in use.
    void PlanWorkoutOn(FitnessFacilities& machine);
    void OnBuyItem();
    void Toured();
    void EnterGym();
    /// Is sent home from the entrance.
    void LeaveGym();
    void OnLeaveGym();
    void ShowTipsUI(int page);
    void HideTipsUI();
    void CheckVipCustomer();

    // The workout: CustomerWorkout.cpp
    void EnjoyIn();
    /// The animation events: the end of a repetition, and its peak.
    void AnimEnd();
    void OnCreatPowerUpUI();
    void StopFitness();
    void RestFitness();

    // Mishaps: CustomerMishaps.cpp
    /// Gets hurt if it can, and tells whether it did.
    bool CanHurt();
    void DelayHurt();
    void OnCure();
    void OnArgue(bool isArgue, int argueAnimIdx);

    void Describe(engine::Fields& field) override;

private:
    void ShowVipBadge();
    void LeaveQueue();
    void DecideWhatToBuy();
    void PlayEmoji(bool isSad);

    void OnFitnessSpeedUp();
    void SetTraining(bool isTraining);
    void SetMoving(bool isMoving);
    void ShowPowerUpUIs(bool isShow);
    void EndWorkout();

    void DetachEmoji();

    Anchor _emojiTf, _dreamBubbleTf;
    engine::Ref<VipWorldUIProbe> _vipOutLook;
    engine::Ref<TipsWorldUI> _tipsUI;
    std::vector<engine::Ref<PowerUpWorldUI>> _powerUpUIs;
    engine::Ref<CureCheck> _cureCheck;

    engine::Ref<MuscleControl> _muscleControl;
    engine::Ref<SkinControl> _skinControl;
    PlayerType _playerType = PlayerType::Man;
    std::shared_ptr<CustomerFitnessData> _customerFitnessData;

    engine::Ref<Facilities> _facilitiesDesired;
    engine::Ref<TicketGate> _curGate2CheckIn;
    engine::Ref<FitnessFacilities> _curFitnessFacilities;
    HandItemType _needItem = HandItemType::None;
    bool _hasTicketChecked = false;
    bool _hasLeavedGym = false;
    bool _hasTowel = false;
    bool _hasDrink = false;
    bool _isHurt = false;
    /// True until its first workout is over, so that nobody gets hurt on the way in.
    bool _isEnjoyRides = true;

    int _fitnessTotalCount = 0;
    int _fitnessCount = 0;
    int _enjoyfitnessCount = 0;
    double _time2PlayEmoji = 0;
    double _canHurtTimer = 0;
};

/// Anchors on a customer's muscles. Field: `muscle`.
class CustomerUI final : public engine::Component {
public:
    void Init(const CustomerFitnessData&) {}

    void Describe(engine::Fields& field) override;

private:
    std::vector<Anchor> _muscle;
};

} // namespace pumvale
