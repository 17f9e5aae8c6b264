#include "management/GymLauncher.h"

#include "foundation/sound/SoundCache.h"
#include "management/customers/CustomerManager.h"
#include "management/guide/GuideManager.h"
#include "management/gym/GymManager.h"
#include "management/player/PlayerControl.h"
#include "management/rooms/RoomControl.h"
#include "management/slots/SlotBase.h"
#include "services/ads/offers/AdDollarSuitcase.h"
#include "ui/gym/GymWindows.h"

namespace pumvale {

void GymLauncher::Describe(engine::Fields& field) {
    field("firstCustomers", _firstCustomers);
}

void GymLauncher::OnUpdate() {
    SetEnabled(false);
    GymWindows::Register();
    SoundCache::InitInGameSound();

    // The slots decide which machines there are to count, and the rooms need the gym's level.
    SlotBase::InitAllSlotState();
    GymManager::inst()->InitGym();
    RoomControl::InitAllRoomState();
    if (const auto guide = GuideManager::inst()) guide->Init();
    if (const auto suitcases = AdDollarSuitcase::inst()) {
        // Only by appearing do they take their number from the gym's level, and their labels.
        suitcases->FadeOut();
        suitcases->FadeIn();
    }

    BringFirstCustomers();
    PlayerControl::inst()->SetJoystick(GymWindows::OpenHud());
}

void GymLauncher::BringFirstCustomers() const {
    CustomerManager& customers = *CustomerManager::inst();
    const engine::SceneObject& street = GymManager::inst()->customerBornPos();
    // The tutorial follows the first in the queue to a VIP's workout.
    if (GuideManager::IsPending(GUIDE_ID::HELP_VIP)) customers.CreatVIPCustomer(street);
    customers.CreatCustomer(street, _firstCustomers);
    customers.CheckCreatVip();
    customers.DelayCustomerArgue();
}

} // namespace pumvale
