/*
 * Hooks itself to the frame event and holds the running game to its rules, storing what it finds
 * for the caller to read. Check compares the machine counts every frame and looks at the customers
 * every thirtieth, and it does no more once a fault is stored. For the customers it remembers by
 * handle where each one stands and since when, so that a stand that lasts too long becomes a
 * fault. Describe puts a customer's state into one line for those messages.
 */
#include "bots/gym/GymWatch.h"

#include "core/state/GameManager.h"
#include "engine/ai/nav/NavMesh.h"
#include "engine/ai/tree/BehaviourTree.h"
#include "engine/app/Application.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "management/customers/Customer.h"
#include "management/customers/CustomerManager.h"
#include "management/desks/FiniteQueuer.h"
#include "management/desks/PlayerTicketChecker.h"
#include "management/desks/TicketGate.h"
#include "management/facilities/FitnessFacilities.h"
#include "management/gym/GymManager.h"
#include "management/items/ItemFacilities.h"

namespace bots {

using namespace pumvale;

namespace {

constexpr int FRAMES_BETWEEN_ROUNDS = 30;
constexpr float LONGEST_FAIR_WAIT = 240;
// Moves up to this distance count as standing still, so small shifts on the spot do not restart
// the clock.
constexpr float SAME_PLACE = 0.5f;

std::string Named(const Facilities* facilities) {
    if (!facilities) return "nothing";
    const auto* machine = dynamic_cast<const FitnessFacilities*>(facilities);
    if (!machine) return fmt::format("{} {}", engine::EnumName(facilities->facilitieType()), facilities->idx());
    // A broken or dirty record is named before canUse is asked, so a machine that is both broken
    // and dirty reads as broken.
    const RidesInst& record = GameManager::inst()->FetchRidesInst(machine->idx());
    return fmt::format("machine {} ({})", machine->idx(),
                       record.bad          ? "broken"
                       : record.dirty      ? "dirty"
                       : machine->canUse() ? "free"
                                           : "booked");
}

/// What keeps the desk at which the customer queues from taking anyone, as far as can be seen.
std::string HeldUpBy(const Customer& customer) {
    // The checks run in order and the first that holds is the only one told: a closed desk with a
    // jammed queue reads as closed.
    const TicketGate* gate = customer.gate();
    if (!gate) return "";
    const Facilities* facilities = customer.facilitiesDesired();
    const auto* stand = dynamic_cast<const ItemFacilities*>(facilities);
    const auto* desk = dynamic_cast<const PlayerTicketChecker*>(&gate->checker());
    if (gate->isClosed()) return " at a closed desk";
    if (gate->queue().isQueueJam()) return " in a queue jammed by a quarrel";
    if (stand && stand->isItemSoldOut()) return " at a stand that is sold out";
    if (stand && stand->loadItemMode() != LoadItemMode::STOP) return " at a stand that is being filled";
    if (desk && desk->isWaitingForPlayer()) return " at a desk that waits for the player";
    // A full gym is named only for a customer who is heading for the gate.
    if (facilities && facilities->facilitieType() == FacilitieType::Gate && GymManager::inst()->isFull()) return " while the gym is full";
    return "";
}

} // namespace

std::string GymWatch::Describe(const Customer& customer) {
    // Indexed by the value of markVip, so the order must follow the enum's, and a new mark there
    // needs a new word here.
    static constexpr std::string_view MARKS[] = {"customer", "VIP", "super customer"};
    const FiniteQueuer* queue = customer.queue();
    // A queue may have no place for the customer; the null is then told as such, since a place is
    // what the coordinates are read from.
    const engine::SceneObject* place = queue ? queue->FetchPos(customer.object()) : nullptr;
    const auto* tree = customer.GetComponent<engine::BehaviourTree>();
    const std::string doing = !tree || !tree->enabled() ? "nothing (stopped)" : tree->Doing();
    return fmt::format("{}{}{}{}, heading for {}{}{}{}, with {} booked, wanting {}; its tree runs {}",
                       MARKS[static_cast<int>(customer.data().markVip)], customer.hasJoinGym() ? " inside" : " outside",
                       customer.isLeaving() ? ", leaving" : "", customer.isHurt() ? ", hurt" : "", Named(customer.facilitiesDesired()),
                       !queue  ? ""
                       : place ? fmt::format(", queued at {:.1f} {:.1f}", place->position().x, place->position().z)
                               : ", in a queue with no place for it",
                       HeldUpBy(customer), customer.hasTicketChecked() ? ", checked in" : "", Named(customer.curFitnessFacilities()),
                       engine::EnumName(customer.needItem()), doing.empty() ? "nothing, between two rounds" : doing);
}

GymWatch::GymWatch() {
    engine::Application::onEveryFrame += {this, &GymWatch::Check};
}

void GymWatch::Check() {
    // The first fault ends the checks for good, so what goes wrong in later frames cannot replace
    // the message.
    if (!_fault.empty()) return;
    if (engine::Log::errorCount() > 0) _fault = "an error was logged";
    CheckRegister();
    if (engine::Time::frame() % FRAMES_BETWEEN_ROUNDS == 0) CheckCustomers();
}

void GymWatch::CheckRegister() {
    const GymManager& gym = *GymManager::inst();
    int built = 0, inUse = 0;
    for (const FitnessFacilities* machine : gym.GetAllRides()) {
        // Each test adds 0 or 1. In use means built but not free, whatever the reason.
        built += machine->isActive();
        inUse += machine->isActive() && !machine->canUse();
    }
    if (built != gym.unLockFitnessFacilitiesNum() || inUse != gym.curInUseNum())
        _fault = fmt::format("{} of {} machines are in use, but the register says {} of {}", inUse, built, gym.curInUseNum(),
                             gym.unLockFitnessFacilitiesNum());
}

void GymWatch::CheckCustomers() {
    // Entries of customers who are gone are dropped first, so the map holds no more than the
    // living.
    std::erase_if(_standing, [](const auto& entry) { return !entry.first.alive(); });
    for (const Customer* customer : CustomerManager::inst()->lstAllCustomers()) {
        const engine::Vec3 at = customer->transform().position();
        const auto [entry, isNew] = _standing.try_emplace(customer->handle());
        Standing& standing = entry->second;
        // Compared with where the stand began, not with the last round, so slow progress counts
        // too: at 0.3 a round the first round gives 0.3, which is still the same place, and the
        // second 0.6, which is a move.
        const bool hasMoved = glm::distance(standing.position, at) > SAME_PLACE;
        // A new entry starts with time 0 and would seem to have stood since the clock began, so it
        // is filled in before the wait is measured. A hurt customer's clock restarts every round
        // and never adds up.
        if (isNew || hasMoved || customer->isHurt()) standing = {at, engine::Time::now()};

        const auto waited = static_cast<float>(engine::Time::now() - standing.since);
        // The description is made at the moment of the record, as the customer may be gone by the
        // time it is read.
        if (waited > _longestWait)
            std::tie(_longestWait, _longestWaiter) =
                std::pair(waited, fmt::format("at {:.1f} {:.1f}, {}", at.x, at.z, Describe(*customer)));
        if (waited > LONGEST_FAIR_WAIT)
            _fault = fmt::format("a customer has stood at {:.1f} {:.1f} for {:.0f} s: {}", at.x, at.z, waited, Describe(*customer));

        // Someone checked in for a machine may be up on it, away from the floor, so only the
        // others are held to the floor.
        const bool mayBeOnMachine = customer->curFitnessFacilities() && customer->hasTicketChecked();
        const auto floor = engine::NavMesh::Main()->Nearest(at, engine::Walker::Agent);
        if (!mayBeOnMachine && (!floor || glm::distance(floor->position, at) > 1))
            _fault = fmt::format("a customer is off the floor, at {:.1f} {:.1f}", at.x, at.z);
    }
}

} // namespace bots
