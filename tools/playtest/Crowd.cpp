/*
 * Adds or removes customers one at a time until the list has the wanted length or nobody is left
 * who may be sent away.
 */
#include "playtest/Crowd.h"

#include "management/customers/Customer.h"
#include "management/customers/CustomerManager.h"
#include "management/gym/GymManager.h"
#include "playtest/Refusal.h"

#include <algorithm>
#include <ranges>

namespace playtest {

int SetCrowd(int customers) {
    const auto manager = pumvale::CustomerManager::inst();
    const auto gym = pumvale::GymManager::inst();
    if (!manager || !gym) Refuse("there is no gym");
    while (std::ssize(manager->lstAllCustomers()) < customers)
        manager->CreatCustomer(gym->customerBornPos().position(), pumvale::VipMark::Normal);
    // The last in the queue outside go first.
    while (std::ssize(manager->lstAllCustomers()) > customers) {
        // Fetched anew each turn, as the removal below changes the list.
        const auto& crowd = manager->lstAllCustomers();
        const auto waiting = std::ranges::find_if(crowd | std::views::reverse, [](const pumvale::Customer* customer) {
            return !customer->hasJoinGym() && !customer->isLeaving() && !customer->isVip();
        });
        // Those left are inside, leaving or VIPs. With 10 customers, 7 of them such, a wish for 5
        // ends at 7.
        if (waiting == (crowd | std::views::reverse).end()) break;
        manager->DestoryCustomer(**waiting);
    }
    return static_cast<int>(manager->lstAllCustomers().size());
}

} // namespace playtest
