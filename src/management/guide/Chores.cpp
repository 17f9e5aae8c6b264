/*
 * Answers what there is to do in the gym right now, and where: goods to carry, staff to wake,
 * posts to fill, money to collect. Nothing is stored between calls; each query looks afresh at the
 * stands, staff, seats and piles. Places are returned as pointers to objects owned elsewhere, and
 * null means there is nothing to go to.
 */
#include "management/guide/Chores.h"

#include "management/desks/ConductorSit.h"
#include "management/gym/GymManager.h"
#include "management/items/ItemFacilities.h"
#include "management/items/ItemStorage.h"
#include "management/jobs/WorkSpot.h"
#include "management/money/MoneyMatrix.h"
#include "management/player/GoodsStacker.h"
#include "management/player/PlayerControl.h"
#include "management/staff/PorterNPC.h"

#include <algorithm>

namespace pumvale::Chores {

namespace {

// Returns the first match in the order of `dictNpc`, skipping null entries, or null if nobody
// passes the test.
template <class Test>
NpcBase* StaffWho(Test test) {
    for (const auto& [type, members] : NpcBase::dictNpc)
        for (NpcBase* npc : members)
            if (npc && test(*npc)) return npc;
    return nullptr;
}

engine::SceneObject* PickupOf(const ItemStorage* shelf) {
    return shelf ? &shelf->pickupPos() : nullptr;
}

} // namespace

bool HasPorterFor(HandItemType itemType) {
    return StaffWho([&](const NpcBase& npc) {
        // Staff of other kinds give null here and so fail the test.
        const auto* porter = dynamic_cast<const PorterNPC*>(&npc);
        return porter && porter->itemType() == itemType;
    });
}

engine::SceneObject* NextStopForGoods() {
    const GymManager& gym = *GymManager::inst();
    const GoodsStacker& load = PlayerControl::inst()->stacker();
    for (const ItemFacilities* stand : gym.GetAllStands()) {
        if (!stand->isActive()) continue;
        // With goods in hand, only a stand that takes this type and still needs some will do. If
        // none does, the loop runs out and the goods go to the store. With empty hands, a sold-out
        // stand counts only if no porter serves its type.
        if (load.hasItem() && load.itemType() == stand->itemType() && stand->needCount() > 0) return &stand->tfRestock();
        if (!load.hasItem() && stand->isItemSoldOut() && !HasPorterFor(stand->itemType()))
            return PickupOf(gym.ApplyCarry(stand->itemType()));
    }
    return load.hasItem() ? PickupOf(gym.ApplyStore(load.itemType())) : nullptr;
}

engine::SceneObject* SleepingStaff() {
    const NpcBase* sleeper = StaffWho(std::mem_fn(&NpcBase::canAwake));
    return sleeper ? &sleeper->object() : nullptr;
}

engine::SceneObject* NearestJob(engine::Vec3 from) {
    engine::SceneObject* nearest = nullptr;
    const auto consider = [&](engine::SceneObject& place) {
        // The strict comparison keeps the earlier place on a tie, so a seat wins over a work spot
        // at the same distance.
        if (!nearest || glm::distance(from, place.position()) < glm::distance(from, nearest->position())) nearest = &place;
    };
    ConductorSit::ForEachRunning([&](const ConductorSit& seat) { consider(seat.object()); });
    WorkSpot::ForEachRunning([&](const WorkSpot& spot) {
        if (spot.needsWorker() && !spot.isBooking) consider(spot.workTf());
    });
    return nearest;
}

bool IsDeskUnattended() {
    // Looks up the staff type and not a particular desk, so one entry for TicketMan answers for
    // all of them. In a full gym no desk counts as unattended.
    return !GymManager::inst()->isFull() && !NpcBase::dictNpc.contains(StaffType::TicketMan);
}

engine::SceneObject* BiggestPile() {
    const auto& piles = MoneyMatrix::GetAllMoneyMatrix();
    const auto biggest = std::ranges::max_element(piles, {}, [](const MoneyMatrix* pile) { return pile->totalMoneyValue(); });
    // With no piles the search returns the end, which must be ruled out before it is dereferenced.
    // Piles that are all empty give null too.
    return biggest != piles.end() && (*biggest)->totalMoneyValue() > 0 ? &(*biggest)->object() : nullptr;
}

} // namespace pumvale::Chores
