#include "playtest/Crowd.h"

#include "management/customers/CustomerManager.h"
#include "management/gym/GymManager.h"
#include "playtest/Refusal.h"

namespace playtest {

int GrowCrowd(int customers) {
    const auto manager = pumvale::CustomerManager::inst();
    const auto gym = pumvale::GymManager::inst();
    if (!manager || !gym) Refuse("there is no gym");
    while (std::ssize(manager->lstAllCustomers()) < customers)
        manager->CreatCustomer(gym->customerBornPos().position(), pumvale::VipMark::Normal);
    return static_cast<int>(manager->lstAllCustomers().size());
}

} // namespace playtest
