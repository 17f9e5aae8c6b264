/*
 * Creates customers, keeps count of those outside, and times VIPs, injuries, quarrels and the
 * return of super customers. New customers pass through Spawn into the list of all customers; the
 * trigger catches those who are leaving and either destroys them or parks them in the super list,
 * from which a timer brings them back. Timed steps that can't run yet arm themselves again after a
 * second.
 */
#include "management/customers/CustomerManager.h"

#include "core/camera/CameraManager.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "foundation/base/QuonTags.h"
#include "foundation/base/TimeManager.h"
#include "foundation/extend/Collections.h"
#include "management/customers/Customer.h"
#include "management/guide/GuideManager.h"
#include "management/gym/GymManager.h"
#include "management/jobs/CustomerSpots.h"

namespace pumvale {

namespace {

constexpr float INJURY_SECONDS = 180;
constexpr float QUARREL_SECONDS = 300;
constexpr float SUPER_RETURN_SECONDS = 30;
constexpr float RETRY_SECONDS = 1;
constexpr int SUPER_WORKOUTS = 4;
constexpr int SUPERME_ICON_PERIOD = 3;

// The next VIP is taken from this far back in the crowd, and from further back for each who is in play.
constexpr int FIRST_VIP_PLACE = 6;
// With no VIP in play the sixth eligible customer is chosen, with one the ninth, with two the
// twelfth.
constexpr int VIP_SPACING = 3;

constexpr int MAX_STARTING_SPINE = 50;
constexpr int MAX_STARTING_LEGS = 25;

} // namespace

void CustomerManager::Describe(engine::Fields& field) {
    SingletonMonoBase::Describe(field);
    field.Required("customerPrefab", _customerPrefab);
    field.Required("skinPrefabArr", _skinPrefabArr);
    field("vipTime", _vipTime);
    field("vipRatio", _vipRatio);
}

void CustomerManager::OnWake() {
    SingletonMonoBase::OnWake();
    // Loaded on waking, before new records are added, since their names depend on the set's size.
    _customerFitnessDataSet = CustomerFitnessDataSet::FetchCache();
}

void CustomerManager::Arm(float seconds, void (CustomerManager::*step)()) {
    // Dropping the step's pending timer first means that arming it again restarts the wait instead
    // of adding a second call.
    TimeManager::Remove({this, step}, true);
    TimeManager::Add(seconds, {this, step});
}

void CustomerManager::CheckSetFollowGuideManager(engine::SceneObject* customer) {
    // While the step is pending, each call replaces the customer noted before.
    if (GuideManager::IsPending(GUIDE_ID::FOLLOW_CUSTOMER)) followGuideManager = customer;
}

bool CustomerManager::CanShowSupermeIcon() {
    _supermeIcomCount = (_supermeIcomCount + 1) % SUPERME_ICON_PERIOD;
    // True on one call in three: from 0 the counter goes to 1 (true), 2 and 0 (both false), then 1
    // again.
    return _supermeIcomCount == 1;
}

std::shared_ptr<CustomerFitnessData> CustomerManager::ApplyCustomerData() {
    return CustomerFitnessDataExtends::ApplyData(_customerFitnessDataSet);
}

std::shared_ptr<CustomerFitnessData> CustomerManager::ApplyCustomerData(PlayerType type, VipMark markVip) {
    auto data = ApplyCustomerData();
    std::vector<int>& power = data->listPartPower;
    power[MuscleIndex(MuscleType::Spine)] = engine::Random::Range(0, MAX_STARTING_SPINE);
    // One draw serves both muscles, so thigh and calf start equal.
    if (!IsMan(type))
        power[MuscleIndex(MuscleType::Thigh)] = power[MuscleIndex(MuscleType::Calf)] = engine::Random::Range(0, MAX_STARTING_LEGS);
    data->markVip = markVip;
    return data;
}

// Doesn't touch _outsideGymNum; callers who add to the crowd outside count for themselves.
Customer& CustomerManager::Spawn(engine::Vec3 position, PlayerType type, engine::SceneObject& model,
                                 std::shared_ptr<CustomerFitnessData> data, bool needItem) {
    Customer& customer = *_customerPrefab.Instantiate(position, engine::NO_ROTATION).GetComponent<Customer>();
    customer.InitOnGym(type, model, std::move(data), needItem);
    _lstAllCustomers.emplace_back(customer);
    return customer;
}

Customer& CustomerManager::CreatCustomer(engine::Vec3 position, VipMark vip) {
    const auto type = static_cast<PlayerType>(engine::Random::Range(0, static_cast<int>(_skinPrefabArr.size())));
    engine::SceneObject& model = GetSkinOutLook(type).Instantiate();
    return Spawn(position, type, model, ApplyCustomerData(type, vip), false);
}

void CustomerManager::CreatCustomer(const engine::Transform& anchor, int num) {
    // The count first drops by num, for those who have gone, and is then filled up to the maximum.
    // With 8 outside and num 1 it goes to 7, one newcomer is created and it is 8 again, provided
    // the maximum is at least 8. At zero it can't drop further, so the first call simply adds its
    // customers.
    const int outside = std::max(_outsideGymNum - num, 0);
    const int newcomers = std::min(num, MAX_OUTSIDE_GYM_NUM - outside);
    _outsideGymNum = outside + newcomers;
    for (int i = 0; i < newcomers; ++i) CreatCustomer(anchor.position(), VipMark::Normal);
}

void CustomerManager::OnUpdate() {
    // While no VIP is due the timer stands still and keeps its value, so the wait later goes on
    // from there.
    if (!_isCreatVip) return;
    _timer += engine::Time::delta();
    if (_timer < _vipTime) return;
    CreatVIPCustomer(GymManager::inst()->customerBornPos());
    _timer = 0;
}

void CustomerManager::CheckCreatVip() {
    const float share = _vipRatio * static_cast<float>(GymManager::inst()->unLockFitnessFacilitiesNum());
    // Rounded up and at least one: a ratio of 0.3 with 5 machines gives 1.5, so a VIP is due while
    // fewer than 2 are in play. With no machine unlocked one is still allowed. Call this again
    // whenever either number changes.
    _isCreatVip = _vipNum < std::max(static_cast<int>(std::ceil(share)), 1);
}

void CustomerManager::CreatVIPCustomer(const engine::Transform& anchor) {
    int place = FIRST_VIP_PLACE + VIP_SPACING * _vipNum;
    const auto chosen = std::ranges::find_if(_lstAllCustomers, [&](const Customer* customer) {
        // The conditions run from left to right, so place counts down only for normal customers
        // who haven't passed the entrance.
        return !customer->hasJoinGym() && customer->data().markVip == VipMark::Normal && --place == 0;
    });
    ++_vipNum;
    if (chosen != _lstAllCustomers.end()) {
        // Already counted outside.
        (*chosen)->ChangeToVip();
    } else {
        // Too few are waiting, so a new one is made; the overload used here doesn't count it.
        ++_outsideGymNum;
        CreatCustomer(anchor.position(), VipMark::Vip);
    }
    CheckCreatVip();
}

void CustomerManager::OnVIPCustomerFitnessEnd() {
    _vipNum = std::max(_vipNum - 1, 0);
    CheckCreatVip();
}

void CustomerManager::OnTriggerEnter(engine::Collider& other) {
    Customer* customer = other.tag() == QuonTags::Customer ? other.GetComponent<Customer>() : nullptr;
    // Customers on their way in cross this trigger too; the leaving flag tells them apart.
    if (!customer || !customer->isLeaving()) return;
    if (customer->data().markVip == VipMark::Super && customer->enjoyfitnessCount() < SUPER_WORKOUTS)
        AddSuperCustomer(*customer);
    else
        DestoryCustomer(*customer);
}

void CustomerManager::DestoryCustomer(Customer& customer) {
    // A customer no longer in the list has been dealt with, so a repeated call ends here.
    if (QuonListExtend::RemoveSole(_lstAllCustomers, &customer) < 0) return;
    // A VIP who goes without a workout to its count gives up its place here, so that another can
    // come.
    if (customer.isVip() && customer.enjoyfitnessCount() == 0) OnVIPCustomerFitnessEnd();
    // Leaving the queue comes before Destroy, so that no queue keeps the destroyed object.
    customer.OnLeaveGym();
    customer.object().Destroy();
}

void CustomerManager::AddSuperCustomer(Customer& customer) {
    // Checked before the customer is added, so only the first into an empty list starts the timer;
    // later ones don't push it back.
    if (_lstSuperCustomers.empty()) Arm(SUPER_RETURN_SECONDS, &CustomerManager::SupermeCustomerFitness);
    QuonListExtend::RemoveSole(_lstAllCustomers, &customer);
    customer.OnLeaveGym();
    QuonListExtend::AddSole(_lstSuperCustomers, &customer);
}

void CustomerManager::SupermeCustomerFitness() {
    if (_lstSuperCustomers.empty()) return;
    const bool mayReturn = !GymManager::inst()->isFull() && CameraManager::inst()->curCamera() != CineCameraId::FrontDesk;
    FitnessFacilities* machine = mayReturn ? GymManager::inst()->PickFreeRides() : nullptr;
    // A full gym, the front desk camera or no free machine puts the return off by a second, and
    // nobody is taken from the list.
    if (!machine) return Arm(RETRY_SECONDS, &CustomerManager::SupermeCustomerFitness);

    const engine::Ref<Customer> customer = QuonListExtend::Shift(_lstSuperCustomers);
    customer->PlanWorkoutOn(*machine);
    _lstAllCustomers.push_back(customer);
    // Clears the leaving flag; otherwise the trigger would take the customer for a leaver again.
    customer->EnterGym();
    // One returns at a time: three waiting customers come back at about 30, 60 and 90 seconds if
    // nothing delays them.
    if (!_lstSuperCustomers.empty()) Arm(SUPER_RETURN_SECONDS, &CustomerManager::SupermeCustomerFitness);
}

void CustomerManager::TriggerCustomerHurtEvent() {
    TimeManager::Remove({this, &CustomerManager::TriggerCustomerHurtEvent}, true);
    for (Customer* customer : _lstAllCustomers)
        if (customer->CanHurt()) return;
    Arm(RETRY_SECONDS, &CustomerManager::TriggerCustomerHurtEvent);
}

void CustomerManager::DelayCustomerHurt() {
    Arm(INJURY_SECONDS, &CustomerManager::TriggerCustomerHurtEvent);
}

void CustomerManager::TriggerCustomerArgueEvent() {
    TimeManager::Remove({this, &CustomerManager::TriggerCustomerArgueEvent}, true);
    const auto spot = MediateCheck::inst();
    // Without a spot, or if it can't start a quarrel now, the step tries again in a second. After
    // a success nothing is armed here; the next quarrel needs another DelayCustomerArgue.
    if (!spot || !spot->BlockageQueue()) Arm(RETRY_SECONDS, &CustomerManager::TriggerCustomerArgueEvent);
}

void CustomerManager::DelayCustomerArgue() {
    Arm(QUARREL_SECONDS, &CustomerManager::TriggerCustomerArgueEvent);
}

} // namespace pumvale
