/*
 * Fills a staged scene from preset settings. On start it dirties the chosen machines and places
 * one customer in the gym and two at the street's spawn point; the drinker follows on request. The
 * staged CustomerManager overloads are defined here too: each applies for a record, adjusts it and
 * hands it to SpawnStaged, which builds the customer and dresses it.
 */
#include "management/customers/AdScripts.h"

#include "management/customers/Customer.h"
#include "management/customers/CustomerManager.h"
#include "management/facilities/Facilities.h"
#include "management/gym/GymManager.h"

namespace pumvale {

namespace {

// The order is that of lstCustomerSetting in the scene: these values index it directly.
enum Role { IN_GYM, DRINKER, FIRST_OUTSIDE, SECOND_OUTSIDE, ROLE_COUNT };

/// Gives the record the goal that goes with a squat, or `benchMuscle` for a bench press.
void AimAt(CustomerFitnessData& data, RidesType ridesType, MuscleType benchMuscle) {
    // With another machine the muscle stays as it was, which is -1 in a new record.
    if (ridesType == RidesType::Squat) data.targetMuscleType = static_cast<int>(MuscleType::Thigh);
    if (ridesType == RidesType::BenchPress) data.targetMuscleType = static_cast<int>(benchMuscle);
}

} // namespace

void CustomerSetting::Describe(engine::Fields& field) {
    field("customerIdx", customerIdx);
    field("colorIdx", colorIdx);
    field("lstSkin", lstSkin);
    field("ridesType", ridesType);
}

void AdScripts::Describe(engine::Fields& field) {
    field("lstFacilities", lstFacilities);
    field("tf", tf);
    field("rides1_drity", rides1_drity);
    field("rides2_drity", rides2_drity);
    field("lstCustomerSetting", lstCustomerSetting);
    field.Check(lstCustomerSetting.size() >= ROLE_COUNT, "the scene needs four customer settings");
}

void AdScripts::OnStart() {
    if (rides1_drity) lstFacilities.at(0)->OnDirty();
    if (rides2_drity) lstFacilities.at(1)->OnDirty();
    CustomerManager& customers = *CustomerManager::inst();
    customers.CreatCustomerOnGym(lstCustomerSetting.at(IN_GYM));
    customers.CreatCustomer(lstCustomerSetting.at(FIRST_OUTSIDE));
    customers.CreatCustomer(lstCustomerSetting.at(SECOND_OUTSIDE));
    GymManager::inst()->ChangeUseNum(2);
}

void AdScripts::CreateCustomerDrink() {
    // The exchange returns the old flag while setting it, so a second call finds true and creates
    // nobody.
    if (!std::exchange(_flag, true)) CustomerManager::inst()->CreateCustomerDrink(lstCustomerSetting.at(DRINKER));
}

void CustomerManager::SpawnStaged(const CustomerSetting& setting, engine::Vec3 position, std::shared_ptr<CustomerFitnessData> data,
                                  bool needItem) {
    engine::SceneObject& model = GetSkinOutLook(setting.customerIdx).Instantiate();
    Spawn(position, setting.customerIdx, model, std::move(data), needItem);
    // This has to follow Spawn, whose Init gives the model a random skin that would otherwise
    // replace the preset one.
    model.GetComponent<SkinControl>()->SetSkin(setting.lstSkin, setting.colorIdx);
}

void CustomerManager::CreatCustomer(const CustomerSetting& setting) {
    auto data = ApplyCustomerData(setting.customerIdx, VipMark::Normal);
    // Sets the muscle alone; the record's machine and level stay at -1, and without the entrance
    // bit hasJoinGym is false.
    AimAt(*data, setting.ridesType, MuscleType::Spine);
    SpawnStaged(setting, GymManager::inst()->customerBornPos().position(), std::move(data), false);
}

void CustomerManager::CreatCustomerOnGym(const CustomerSetting& setting) {
    auto data = ApplyCustomerData(setting.customerIdx, VipMark::Vip);
    data->targetLevel = 1;
    data->targetValue = MAX_MUSCLE_POWER;
    data->targetRidesType = static_cast<int>(setting.ridesType);
    // Bit 0 is the entrance, so this customer counts as already admitted.
    CustomerFitnessDataExtends::Toured(*data, 0);
    AimAt(*data, setting.ridesType, MuscleType::Shoulder);
    SpawnStaged(setting, GymManager::inst()->RdmPosInGymWaitingArea(), std::move(data), false);
}

void CustomerManager::CreateCustomerDrink(const CustomerSetting& setting) {
    auto data = ApplyCustomerData(setting.customerIdx, VipMark::Normal);
    CustomerFitnessDataExtends::Toured(*data, 0);
    // The position comes from the AdScripts in the scene, which must have woken and set inst.
    // Passing true makes InitOnGym ask for a drink.
    SpawnStaged(setting, AdScripts::inst->tf->position(), std::move(data), true);
}

} // namespace pumvale
