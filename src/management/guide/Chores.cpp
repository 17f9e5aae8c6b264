#include "management/guide/Chores.h"

#include "management/desks/ConductorSit.h"
#include "management/gym/GymManager.h"
#include "management/jobs/WorkSpot.h"
#include "management/money/MoneyMatrix.h"
#include "management/staff/NpcBase.h"

namespace pumvale::Chores {

engine::SceneObject* NearestJob(engine::Vec3 from) {
    engine::SceneObject* nearest = nullptr;
    const auto consider = [&](engine::SceneObject& place) {
        if (!nearest || glm::distance(from, place.position()) < glm::distance(from, nearest->position())) nearest = &place;
    };
    ConductorSit::ForEachRunning([&](const ConductorSit& seat) { consider(seat.object()); });
    WorkSpot::ForEachRunning([&](const WorkSpot& spot) {
        if (spot.needsWorker() && !spot.isBooking) consider(spot.workTf());
    });
    return nearest;
}

bool IsDeskUnattended() {
    return !GymManager::inst()->isFull() && !NpcBase::dictNpc.contains(StaffType::TicketMan);
}

engine::SceneObject* BiggestPile() {
    const auto& piles = MoneyMatrix::GetAllMoneyMatrix();
    const auto biggest = std::ranges::max_element(piles, {}, [](const MoneyMatrix* pile) { return pile->totalMoneyValue(); });
    return biggest != piles.end() && (*biggest)->totalMoneyValue() > 0 ? &(*biggest)->object() : nullptr;
}

} // namespace pumvale::Chores
