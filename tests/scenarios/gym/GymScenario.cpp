/*
 * Prepares the save that a gym test starts from and then drives the player through the running
 * gym. Slots are collected in `_saved` and reach the storage only in `Start`, so `Own` and `Saved`
 * must be called before it. Helpers that cannot do their job throw, which ends the test at once.
 */
#include "scenarios/gym/GymScenario.h"

#include "foundation/storage/PrefsJsonUtil.h"
#include "management/guide/GuideId.h"
#include "management/money/MoneyMatrix.h"
#include "management/slots/SlotBase.h"

namespace pumvale {

using engine::Settings;

GymScenario::GymScenario() : Scenario({.launch = {.gym = true}}) {
    // One mark for each guide, all set, so that no tutorial step is open.
    Settings::SetString("guide_mark", std::string(static_cast<int>(GUIDE_ID::MAX), '1'));
    Settings::SetString("ui_guide_mark", "111");
    Settings::SetInt("first_fitness", 1);
    Own({101});
}

void GymScenario::Own(std::initializer_list<int> slots) {
    // A slot counts as owned through a non-empty unlock time. Owning it twice changes nothing, as
    // `Saved` finds the existing record.
    for (const int slot : slots) Saved(slot).utcUnlocked = "1";
}

// Adds a record when the slot has none. Do not hold the reference across a call that adds another
// slot, since the list may move its records as it grows.
RidesInst& GymScenario::Saved(int slot) {
    const auto found = std::ranges::find(_saved.allRides, slot, &RidesInst::numSlot);
    return found != _saved.allRides.end() ? *found : _saved.allRides.emplace_back(slot);
}

void GymScenario::SaveItems(const std::vector<int>& counts) {
    PrefsJsonUtil::SetList("water_inst", counts);
}

void GymScenario::Start() {
    PrefsJsonUtil::SetObject("rides_inst", _saved);
    player.StartUp();
}

void GymScenario::Until(std::string_view what, float seconds, const std::function<bool()>& holds) {
    // The limit is in play time. The condition is tested before any time passes and again after
    // each answered window or 0.1 s wait, so it may also do work of its own.
    for (const float end = player.playTime() + seconds; !holds();) {
        if (player.playTime() > end) throw std::runtime_error(fmt::format("waited {} s in vain until {}", seconds, what));
        if (!player.AnswerWindow()) player.Wait(0.1f);
    }
}

void GymScenario::GoTo(const engine::Transform& place) {
    if (!player.StepOnto(place.position())) throw std::runtime_error("the player did not get there");
}

Customer* GymScenario::CustomerWho(const std::function<bool(const Customer&)>& test) {
    for (Customer* customer : customers().lstAllCustomers())
        if (test(*customer)) return customer;
    return nullptr;
}

engine::Ref<Customer> GymScenario::HurtSomeone() {
    // The mishap is triggered anew on each round until it has hurt somebody.
    Until("someone is hurt", 60, [] {
        customers().TriggerCustomerHurtEvent();
        return CustomerWho(&Customer::isHurt);
    });
    return CustomerWho(&Customer::isHurt);
}

engine::SceneObject& GymScenario::Pad(int slot) {
    for (const SlotBase* candidate : engine::Scene::FindComponents<SlotBase>())
        if (candidate->numSlot() == slot) return candidate->object();
    throw std::runtime_error(fmt::format("there is no slot {}", slot));
}

// Counts only what lies in piles, not the player's money or loose notes.
int GymScenario::MoneyInPiles() {
    int money = 0;
    for (const MoneyMatrix* pile : MoneyMatrix::GetAllMoneyMatrix()) money += pile->totalMoneyValue();
    return money;
}

} // namespace pumvale
