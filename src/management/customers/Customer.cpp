/*
 * Carries a visitor through queues, purchases and departure. GoToFitness puts it in a desk's
 * queue, and OnTicketChecked takes it out again. What it wants next is worked out by
 * DecideWhatToBuy, which runs when a machine is assigned and after each purchase, and which also
 * decides when the visit is over. The fitness record is shared with the manager's set, so changes
 * made here are there when the set is saved.
 */
#include "management/customers/Customer.h"

#include "core/character/CustomerActor.h"
#include "core/character/SkinControl.h"
#include "core/character/items/Towel.h"
#include "core/character/muscles/MuscleControl.h"
#include "core/effects/EmojiPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "management/customers/CustomerManager.h"
#include "management/desks/FiniteQueuer.h"
#include "management/desks/TicketGate.h"
#include "management/facilities/FitnessFacilities.h"
#include "management/gym/GymManager.h"
#include "management/items/ItemFacilities.h"
#include "management/jobs/CustomerSpots.h"
#include "ui/world/PowerUpWorldUI.h"
#include "ui/world/TipsWorldUI.h"
#include "ui/world/VipWorldUIProbe.h"

namespace pumvale {

namespace {
constexpr int ENTRANCE_IDX = 0;
}

void Customer::Describe(engine::Fields& field) {
    CustomerBase::Describe(field);
    field.Required("emojiTf", _emojiTf);
    field.Required("dreamBubbleTf", _dreamBubbleTf);
    field.Required("vipOutLook", _vipOutLook);
    field.Required("tipsUI", _tipsUI);
    field("powerUpUIs", _powerUpUIs);
    field.Required("cureCheck", _cureCheck);
}

// The record must be in place first, since the badge and the muscles are read from it. The model
// must carry a MuscleControl, a SkinControl and an Animator, as all three are used at once.
void Customer::Init(PlayerType type, engine::SceneObject& model, std::shared_ptr<CustomerFitnessData> data) {
    _playerType = type;
    _customerFitnessData = std::move(data);
    ShowVipBadge();

    _outlook->InitOutLook(model);
    _muscleControl = model.GetComponent<MuscleControl>();
    _muscleControl->InitMuscle(_customerFitnessData->listPartPower);
    _skinControl = model.GetComponent<SkinControl>();
    _skinControl->RdmSkin();

    const engine::Ref animator = model.GetComponent<engine::Animator>();
    // The names must match the events in the model's animations, which drive the repetitions of a
    // workout.
    animator->Listen("AnimEnd", {this, &Customer::AnimEnd});
    animator->Listen("OnCreatPowerUpUI", {this, &Customer::OnCreatPowerUpUI});
}

void Customer::InitOnGym(PlayerType type, engine::SceneObject& model, std::shared_ptr<CustomerFitnessData> data, bool needItem) {
    Init(type, model, std::move(data));
    if (needItem) _needItem = HandItemType::Drinks;
}

const std::vector<SkinList>& Customer::lstSkin() const {
    return _skinControl->skinList();
}

int Customer::skinIdx() const {
    return _skinControl->materialIdx();
}

// Null while the customer stands at no desk, so callers have to check.
FiniteQueuer* Customer::queue() const {
    return _curGate2CheckIn ? &_curGate2CheckIn->queue() : nullptr;
}

bool Customer::hasJoinGym() const {
    return CustomerFitnessDataExtends::hasToured(data(), ENTRANCE_IDX);
}

void Customer::ChangeToVip() {
    data().markVip = VipMark::Vip;
    ShowVipBadge();
}

// A normal customer returns early and its label stays inactive, as it is in the scene file.
void Customer::ShowVipBadge() {
    if (data().markVip == VipMark::Normal) return;
    _vipOutLook->SetVipType(static_cast<int>(data().markVip));
    _vipOutLook->object().SetActive(true);
}

void Customer::CheckVipCustomer() {
    if (data().markVip != VipMark::Normal) _vipOutLook->ResetUILayer();
}

void Customer::ShowTipsUI(int page) {
    _tipsUI->ShowUI(page);
}

void Customer::HideTipsUI() {
    _tipsUI->HideUI();
}

void Customer::GoToFitness(Facilities& facilities) {
    // The old queue is left even if the new facility turns out to have no free desk; the customer
    // then stands in none, and its former desire is kept.
    LeaveQueue();
    _curGate2CheckIn = facilities.ApplyJoinIn();
    if (!_curGate2CheckIn) return;
    _facilitiesDesired = facilities;
    queue()->Append(object());
    _hasTicketChecked = false;
}

void Customer::LeaveQueue() {
    // Remove comes before the gate is cleared, because queue() is found through the gate.
    if (queue()) queue()->Remove(object());
    _curGate2CheckIn = nullptr;
}

void Customer::OnTicketChecked(bool isPlayEmoji, bool isSad) {
    _hasTicketChecked = true;
    LeaveQueue();
    if (isPlayEmoji) PlayEmoji(isSad);
}

void Customer::PlayEmoji(bool isSad) {
    // One timer serves both moods. A sad emoji at second 10 with a drawn pause of 6 blocks joyful
    // ones as well until second 16.
    if (engine::Time::now() <= _time2PlayEmoji) return;
    _time2PlayEmoji = engine::Time::now() + (isSad ? engine::Random::Range(4.0f, 8.0f) : engine::Random::Range(1.0f, 2.0f));
    if (isSad)
        EmojiPlayer::inst()->PlaySadRdmInScreen(_emojiTf->position());
    else
        EmojiPlayer::inst()->PlayJoyRdmInScreen(_emojiTf->position());
}

void Customer::SetFitnessFacilities(FitnessFacilities& machine) {
    _curFitnessFacilities = machine;
    DecideWhatToBuy();
}

void Customer::PlanWorkoutOn(FitnessFacilities& machine) {
    machine.OnBooking();
    SetFitnessFacilities(machine);
    const std::vector<MuscleType>& muscles = machine.ftnessData().lstMuscleType;
    // The list must not be empty, and the draw relies on Range leaving out its upper bound, here
    // the size.
    const MuscleType muscle = muscles[engine::Random::Range(0, static_cast<int>(muscles.size()))];
    CustomerFitnessDataExtends::SetFitnessData(data(), muscle, machine.ridesType(), machine.GetLevel(muscle));
    GymManager::inst()->ChangeUseNum(1);
}

// A towel comes first, if the gym offers any. After that a customer with a machine needs nothing
// more and goes to train, while one without a machine wants a drink and then leaves. In a gym with
// neither towels nor drinks, a customer without a machine is marked as leaving at once.
void Customer::DecideWhatToBuy() {
    const GymManager& gym = *GymManager::inst();
    _needItem = HandItemType::None;
    if (!_hasTowel && gym.HasItemFacilite(HandItemType::Towel))
        _needItem = HandItemType::Towel;
    else if (_curFitnessFacilities)
        return;
    else if (!_hasDrink && gym.HasItemFacilite(HandItemType::Drinks))
        _needItem = HandItemType::Drinks;
    else
        _hasLeavedGym = true;
}

void Customer::OnBuyItem() {
    // The purchase is noted before DecideWhatToBuy overwrites _needItem; otherwise the same item
    // would be wanted again. With a machine assigned, buying a towel turns the need to None.
    _hasTowel |= _needItem == HandItemType::Towel;
    _hasDrink |= _needItem == HandItemType::Drinks;
    DecideWhatToBuy();

    auto* stand = _facilitiesDesired.As<ItemFacilities>();
    if (HandItem* item = stand ? stand->BuyOneItem() : nullptr) {
        auto* towel = dynamic_cast<Towel*>(item);
        if (towel) towel->ChangeAnim(IsMan(_playerType));
        // The flag is false in one case: a towel bought by a customer who has a machine.
        _outlook->AddItem(*item, !towel || !_curFitnessFacilities);
    }
    DelayHurt();
    OnTicketChecked(false, false);
}

void Customer::Toured() {
    // Taking the desire out while reading it means one visit is marked once; a second call finds
    // null and does nothing.
    if (const Facilities* facilities = std::exchange(_facilitiesDesired, nullptr))
        CustomerFitnessDataExtends::Toured(data(), facilities->idx());
}

void Customer::EnterGym() {
    _hasLeavedGym = false;
}

void Customer::LeaveGym() {
    // The old value guards against a repeat, so one customer sent home brings one replacement
    // request, not several.
    if (std::exchange(_hasLeavedGym, true)) return;
    OnTicketChecked(false, false);
    // Asking for one newcomer first takes one off the outside count, for the customer who goes,
    // and then fills the place again.
    CustomerManager::inst()->CreatCustomer(GymManager::inst()->customerBornPos(), 1);
}

void Customer::OnLeaveGym() {
    LeaveQueue();
    _outlook->ClearItem();
    // A super customer comes back as the same object, so it must forget its purchases to want a
    // towel and a drink again.
    _hasTowel = _hasDrink = false;
}

void CustomerUI::Describe(engine::Fields& field) {
    field("muscle", _muscle);
}

} // namespace pumvale
