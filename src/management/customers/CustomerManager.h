#pragma once

#include "engine/scene/Prefab.h"
#include "foundation/base/SingletonMonoBase.h"
#include "management/Anchor.h"
#include "management/customers/CustomerFitnessData.h"

namespace pumvale {

class Customer;
struct CustomerSetting;

/// Brings customers and VIPs, starts injuries and quarrels, and removes whoever enters the trigger on its object: the exit.
/// A leaver can get hurt until it is within 30 units of that object, so the player must be able to reach the way up to there.
///
/// Fields: `customerPrefab`, `skinPrefabArr` (the bodies, by `PlayerType`), `vipTime`, `vipRatio`.
class CustomerManager final : public SingletonMonoBase<CustomerManager> {
public:
    static constexpr int MAX_OUTSIDE_GYM_NUM = 15;

    /// The customer whom the tutorial's camera follows.
    Anchor followGuideManager;
    void CheckSetFollowGuideManager(engine::SceneObject* customer);

    const std::vector<engine::Ref<Customer>>& lstAllCustomers() const { return _lstAllCustomers; }
    /// The customers counted as outside the gym, for whom no more are brought.
    int outsideGymNum() const { return _outsideGymNum; }
    /// The VIPs in play, of whom there are at most a share of the machines.
    int vipNum() const { return _vipNum; }
    const engine::Prefab& GetSkinOutLook(PlayerType type) const { return _skinPrefabArr.at(static_cast<int>(type)); }
    /// True for the first call, and every third after it.
    bool CanShowSupermeIcon();

    /// Replaces `num` customers who have left the crowd outside.
    void CreatCustomer(const engine::Transform& anchor, int num);
    Customer& CreatCustomer(engine::Vec3 position, VipMark vip);
    std::shared_ptr<CustomerFitnessData> ApplyCustomerData();
    std::shared_ptr<CustomerFitnessData> ApplyCustomerData(PlayerType type, VipMark markVip);
    void DestoryCustomer(Customer& customer);

    void CreatVIPCustomer(const engine::Transform& anchor);
    void CheckCreatVip();
    void OnVIPCustomerFitnessEnd();
    void AddSuperCustomer(Customer& customer);
    void SupermeCustomerFitness();

    void TriggerCustomerHurtEvent();
    void DelayCustomerHurt();
    void TriggerCustomerArgueEvent();
    void DelayCustomerArgue();

    // The staged scene: AdScripts.cpp
    void CreatCustomer(const CustomerSetting& setting);
    void CreatCustomerOnGym(const CustomerSetting& setting);
    void CreateCustomerDrink(const CustomerSetting& setting);

    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;
    void OnStart() override { DelayCustomerHurt(); }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnUpdate() override;
    /// A customer in its look, listed only once it has been given that and its data, so that nobody meets one half made.
    Customer& Spawn(engine::Vec3 position, PlayerType type, engine::SceneObject& model, std::shared_ptr<CustomerFitnessData> data,
                    bool needItem);
    void SpawnStaged(const CustomerSetting& setting, engine::Vec3 position, std::shared_ptr<CustomerFitnessData> data, bool needItem);
    /// Makes this the only pending run of the step.
    void Arm(float seconds, void (CustomerManager::*step)());

    engine::Prefab _customerPrefab;
    std::vector<engine::Prefab> _skinPrefabArr;
    float _vipTime = 60;
    float _vipRatio = 0.2f;

    std::vector<engine::Ref<Customer>> _lstAllCustomers;
    /// Waiting at the exit for their next workout.
    std::vector<engine::Ref<Customer>> _lstSuperCustomers;
    CustomerFitnessDataSet _customerFitnessDataSet;
    float _timer = 0;
    int _outsideGymNum = 0;
    int _vipNum = 0;
    int _supermeIcomCount = 0;
    bool _isCreatVip = false;
};

} // namespace pumvale
