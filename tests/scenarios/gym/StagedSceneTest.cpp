/*
 * Switches on an inactive staging script and checks the dirty machines, the VIP and the full gym
 * that it leaves behind, then lets it send a customer for a drink.
 */
#include "management/customers/AdScripts.h"
#include "management/jobs/MachineSpots.h"
#include "management/money/MoneyHubID.h"
#include "scenarios/gym/GymScenario.h"

namespace pumvale {
namespace {

using StagedSceneTest = GymScenario;

TEST_F(StagedSceneTest, DirtiesTwoMachinesPlacesAVipAndSendsOneDrinkerToTheStand) {
    Own({103, DRINK_STAND});
    SaveItems({0, 0, 3});
    Start();
    // The object is inactive at first, so the search has to include such objects. Activating it is
    // what sets the scene.
    engine::Scene::FindComponents<AdScripts>(engine::Search::IncludeInactive).at(0)->object().SetActive(true);
    player.Wait(0.1f);

    EXPECT_TRUE(Machine(101).cleanChecker()->isNeedClean());
    EXPECT_TRUE(Machine(103).cleanChecker()->isNeedClean());
    EXPECT_TRUE(gym().isFull());
    EXPECT_TRUE(CustomerWho([](const Customer& customer) { return customer.isVip() && customer.hasJoinGym(); }));

    const std::size_t before = customers().lstAllCustomers().size();
    AdScripts::inst->CreateCustomerDrink();
    AdScripts::inst->CreateCustomerDrink();
    // The second call in a row adds nobody, so the crowd grows by one and not by two.
    EXPECT_EQ(customers().lstAllCustomers().size(), before + 1);
    Until("the drink is paid for", 20, [] { return game().GetMoneyInHub(MoneyHubID::Drink) > 0; });
}

} // namespace
} // namespace pumvale
