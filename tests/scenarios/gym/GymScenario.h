#pragma once

#include "bots/gym/GymPlayer.h"
#include "core/state/GameManager.h"
#include "engine/scene/Scene.h"
#include "management/customers/Customer.h"
#include "management/customers/CustomerManager.h"
#include "management/facilities/FitnessFacilities.h"
#include "management/gym/GymManager.h"
#include "management/player/PlayerControl.h"
#include "scenarios/Scenario.h"

#include <functional>

namespace pumvale {

/// The real gym, played by joystick and touch. The tutorial is over and the first room stands, unless the test stores otherwise.
class GymScenario : public test::Scenario {
protected:
    static constexpr int TOWEL_STAND = 109, DRINK_STAND = 110, VENDING_MACHINE = 111;
    static constexpr int CLEANER = 10001, TICKET_MAN = 10002, REPAIRMAN = 10003, TOWEL_PORTER = 10004, DRINK_PORTER = 10005;

    GymScenario();

    // The save, before `Start`.
    void Own(std::initializer_list<int> slots);
    RidesInst& Saved(int slot);
    /// By `ItemHubID`.
    static void SaveItems(const std::vector<int>& counts);
    void Start();

    /// Lets time pass, answering windows as a player would, until the condition holds. Ends the test if it takes longer than that.
    void Until(std::string_view what, float seconds, const std::function<bool()>& holds);
    void GoTo(const engine::Transform& place);
    /// The first customer for whom the test holds; null when there is none.
    static Customer* CustomerWho(const std::function<bool(const Customer&)>& test);
    /// Hurts a customer, as the customer manager's mishaps do, and returns it.
    engine::Ref<Customer> HurtSomeone();

    static GameManager& game() { return *GameManager::inst(); }
    static GymManager& gym() { return *GymManager::inst(); }
    static CustomerManager& customers() { return *CustomerManager::inst(); }
    static PlayerControl& body() { return *PlayerControl::inst(); }
    static FitnessFacilities& Machine(int slot) { return *engine::Ref(gym().GetRides(slot)); }
    static engine::SceneObject& Pad(int slot);
    static int MoneyInPiles();

    /// The first of its kind that is active.
    template <class T>
    static T& The() {
        return *engine::Scene::FindComponents<T>().at(0);
    }

    bots::GymPlayer player{driver};

private:
    RidesInstSet _saved;
};

} // namespace pumvale
