/*
 * Registers what the gym-management side adds: first its component types, grouped by area, then
 * its tasks and the guide's conditions and actions. Nothing here asks `Launch::isGym`, so the
 * types are known in the workout mode as well. All of it has to be done before a scene that uses
 * these names is loaded, which holds because `Launch::Prepare` gets here before `Launch::Start`.
 */
#include "app/components/Components.h"
#include "engine/scene/ComponentTypes.h"
#include "management/GymLauncher.h"
#include "management/customers/AdScripts.h"
#include "management/customers/Customer.h"
#include "management/customers/CustomerManager.h"
#include "management/desks/BillboardSit.h"
#include "management/desks/FiniteQueuer.h"
#include "management/desks/FrontDeskSit.h"
#include "management/desks/PlayerTicketChecker.h"
#include "management/desks/TicketGate.h"
#include "management/facilities/FitnessFacilities.h"
#include "management/guide/GuideCamProbe.h"
#include "management/guide/GuideManager.h"
#include "management/guide/PlayerGuidePointer.h"
#include "management/gym/GymManager.h"
#include "management/items/GarbageCan.h"
#include "management/items/ItemBox.h"
#include "management/items/ItemStorage.h"
#include "management/items/Stands.h"
#include "management/items/StoreSaler.h"
#include "management/jobs/CustomerSpots.h"
#include "management/jobs/MachineSpots.h"
#include "management/jobs/Toolbox.h"
#include "management/money/CFO.h"
#include "management/money/MoneyItem.h"
#include "management/money/MoneyMatrix.h"
#include "management/player/GoodsStacker.h"
#include "management/player/PlayerConductor.h"
#include "management/player/PlayerControl.h"
#include "management/rooms/AutoUnlockRoom.h"
#include "management/rooms/RoomControl.h"
#include "management/slots/FacilitySlots.h"
#include "management/slots/SlotUnlockerProbe.h"
#include "management/slots/Slots.h"
#include "management/slots/StaffUnlockProbe.h"
#include "management/staff/PorterNPC.h"
#include "management/staff/SpotWorkers.h"
#include "management/street/AutoMover.h"
#include "management/street/BoxAnimControl.h"
#include "management/street/Car.h"
#include "management/street/DoorControl.h"
#include "management/street/TipsUITrigger.h"
#include "management/tasks/TaskLists.h"
#include "services/ads/offers/ADItemBox.h"
#include "services/ads/offers/AdDollarSuitcase.h"

namespace pumvale {

// One header often declares several of these types, and some, such as `WallSkin`, `CleanerNPC` and
// `MoneyGun`, have no include of their own name. Look for the declaration before dropping an
// include that seems unused.
void RegisterManagementComponents() {
    using engine::ComponentTypes;
    ComponentTypes::Add<GymLauncher, GymManager, RoomControl, WallSkin, AutoUnlockRoom, Storehouse>();
    ComponentTypes::Add<OfficeSlot, RidesSlot, StaffSlot, FacilitiesSlot, LevelUpSlot, SlotUnlockerProbe, StaffUnlockProbe>();
    ComponentTypes::Add<Facilities, FacilitiesTrigger, FitnessFacilities, DrinkFacilities, TowelFacilities, ColaStore>();
    // `ADItemBox` and `AdDollarSuitcase` live in the services folder but are registered here, not
    // in `RegisterServiceComponents`.
    ComponentTypes::Add<ItemBox, ItemStorage, GarbageCan, ADItemBox, AdDollarSuitcase, ListSuitcase>();
    ComponentTypes::Add<TicketGate, TicketChecker, PlayerTicketChecker, StoreSaler, FiniteQueuer, MultiColumnQueue>();
    ComponentTypes::Add<ConductorSit, FrontDeskSit, BillboardSit, SuitcaseSit>();
    ComponentTypes::Add<Customer, CustomerUI, CustomerManager, AdScripts, FrontDeskNPC, CleanerNPC, RepairNpc, PorterNPC>();
    ComponentTypes::Add<Conductor, NpcConductor, Toolbox, InterruptTrigger, CleanChecker, RepairChecker, CureCheck, MediateCheck>();
    ComponentTypes::Add<PlayerControl, PlayerConductor, PlayerAnimationEvent, GoodsStacker, MoneyItem, MoneyMatrix, CFO, MoneyGun>();
    ComponentTypes::Add<Car, CarGenerator, DoorControl, AutoMover, BoxAnimControl, TipsUITrigger>();
    ComponentTypes::Add<GuideManager, GuideCamProbe, PlayerGuidePointer>();

    // Tasks, conditions and actions do not go through `ComponentTypes::Add` here but through
    // functions of their own. Calling them from this function keeps `RegisterComponents` the
    // single entry point, so a new family of them needs its call added here.
    RegisterCustomerTasks();
    RegisterStaffTasks();
    RegisterPorterTasks();
    RegisterGuideConditions();
    RegisterGuideActions();
}

} // namespace pumvale
