/*
 * Tells customers and staff where to go next, and keeps the gym's level and the counts of unlocked
 * and used machines. InitGym restores the level, shows its areas and counts the active machines;
 * it adds to the counts without resetting them, so a second call would count twice. After that,
 * ChangeUseNum and OnFitnessFacilitiesUnlocked keep the counts up to date. The lookups scan the
 * machine and stand lists afresh on each call, so their answers follow the current state.
 */
#include "management/gym/GymManager.h"

#include "core/config/PrefsDef.h"
#include "core/state/AdGlobalBuffer.h"
#include "core/state/Amount.h"
#include "core/state/GameManager.h"
#include "engine/storage/Settings.h"
#include "foundation/extend/Vectors.h"
#include "management/customers/Customer.h"
#include "management/customers/CustomerManager.h"
#include "management/facilities/FitnessFacilities.h"
#include "management/items/ItemFacilities.h"
#include "management/jobs/MachineSpots.h"
#include "management/rooms/AutoUnlockRoom.h"
#include "management/rooms/RoomControl.h"
#include "management/staff/PorterNPC.h"
#include "management/staff/SpotWorkers.h"

namespace pumvale {

namespace {

constexpr int DEFAULT_TICKET_PRICE = 5;
constexpr float WAITING_RADIUS = 3;
constexpr int SUITCASE_MONEY_FOR_MACHINE = 20;
constexpr int SUITCASE_FACTOR = 2;

// The order of the list decides between several matches, and the test is not run on entries after
// the first match.
template <class T, class Test>
T* FirstOf(const std::vector<engine::Ref<T>>& list, Test test) {
    const auto found = std::ranges::find_if(list, [&](const engine::Ref<T>& entry) { return test(*entry); });
    return found == list.end() ? nullptr : found->get();
}

/// The machine whose spot, of those that wait for a worker, is nearest to this one.
template <class SpotOf>
FitnessFacilities* NearestJob(const std::vector<engine::Ref<FitnessFacilities>>& machines, const NpcBase& worker, SpotOf spotOf) {
    FitnessFacilities* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (FitnessFacilities* machine : machines) {
        const MachineSpot* spot = std::invoke(spotOf, machine);
        // A machine may lack this kind of spot, and a booked one is already taken by a worker.
        if (!spot || !spot->isRunning() || !spot->needsWorker() || spot->isBooking) continue;
        const float distance = glm::distance(spot->workTf().position(), worker.transform().position());
        // On equal distances the earlier machine stays: of 4, 2 and 2, the second wins.
        if (distance >= least) continue;
        least = distance;
        nearest = machine;
    }
    return nearest;
}

} // namespace

void GymLevelInfo::Describe(engine::Fields& field) {
    field("gymAreaObj", gymAreaObj);
    field("endTf", endTf);
    field("endSlotId", endSlotId);
}

void GymManager::Describe(engine::Fields& field) {
    SingletonMonoBase::Describe(field);
    field("arrWaitingCenters", _arrWaitingCenters);
    field("gate", _gate);
    field("ticketPriceData", _ticketPriceData);
    field("arrFitnessFacilite", _arrFitnessFacilite);
    field("arrItemFacilite", _arrItemFacilite);
    field("storehouse", _storehouse);
    field("lstRoomControl", _lstRoomControl);
    field("endWallObj", _endWallObj);
    field("arrGymLevelInfo", _arrGymLevelInfo);
    // With no level, lastLevel() would be -1 and the entry for the current level would not exist.
    field.Check(!_arrGymLevelInfo.empty(), "the gym needs at least one level");
}

void GymManager::InitGym() {
    if (_storehouse) _storehouse->Init();
    // The saved level may lie beyond the list: 5 with three levels becomes 2.
    _gymLevel = std::clamp(engine::Settings::GetInt(PrefsDef::GYM_LEVEL), 0, lastLevel());
    ShowGymLevel();

    for (FitnessFacilities* machine : _arrFitnessFacilite) {
        if (!machine->object().activeSelf()) continue;
        ++_unLockFitnessFacilitiesNum;
        machine->InitState();
        // A machine that cannot be used at the start counts as in use, which isFull() relies on.
        if (!machine->canUse()) ++_curInUseNum;
    }
    for (ItemFacilities* stand : _arrItemFacilite)
        if (stand->object().activeSelf()) stand->InitState();
}

void GymManager::GymLevelUp() {
    if (_gymLevel == lastLevel()) return;
    // The increment comes first, so the new level is what gets saved and shown.
    engine::Settings::SetInt(PrefsDef::GYM_LEVEL, ++_gymLevel);
    ShowGymLevel();
}

void GymManager::CheckGymLevel(int numSlot) {
    // Only the current level's end slot counts; unlocking the end slot of another level changes
    // nothing here.
    if (numSlot == _arrGymLevelInfo[_gymLevel].endSlotId) GymLevelUp();
}

void GymManager::ShowGymLevel() {
    if (const Anchor end = _arrGymLevelInfo[_gymLevel].endTf; end && _endWallObj) _endWallObj->SetPosition(end->position());
    // Going down gives the lowest level the last word when two share an object: at level 0, one
    // listed for levels 1 and 0 is hidden and then shown.
    for (int level = lastLevel(); level >= 0; --level) Show(_arrGymLevelInfo[level].gymAreaObj, level <= _gymLevel);
}

void GymManager::ChangeUseNum(int value) {
    // Never falls below zero: 1 with a change of -2 gives 0.
    _curInUseNum = std::max(0, _curInUseNum + value);
    if (value > 0) CustomerManager::inst()->CreatCustomer(customerBornPos(), value);
}

void GymManager::OnFitnessFacilitiesUnlocked() {
    // InitGym has counted the machines that were active then, so only later unlocks belong here.
    ++_unLockFitnessFacilitiesNum;
    if (const auto customers = CustomerManager::inst()) customers->CheckCreatVip();
}

int GymManager::GetPrice(int level) const {
    if (!_ticketPriceData || _ticketPriceData->arrTicketPrice.empty()) return DEFAULT_TICKET_PRICE;
    // Levels below 1 read entry 1, which keeps entry 0 out of use.
    return QuonListExtend::ClampedAt(_ticketPriceData->arrTicketPrice, std::max(level, 1));
}

// Three machines and one unlocked room priced at 40 are worth 20 * 3 + 40 = 100. The factor makes
// that 200, and a global profit of 0.5 makes it 300.
int GymManager::FetchCurMoneyCnt() const {
    const GameManager& game = *GameManager::inst();
    int worth = SUITCASE_MONEY_FOR_MACHINE * _unLockFitnessFacilitiesNum;
    for (const RoomControl* room : _lstRoomControl)
        if (game.HasRidesUnlocked(room->roomIdx())) worth += game.GetStarLvPrice(room->level());
    return ToAmount((1 + AdGlobalBuffer::GlobalProfit()) * static_cast<float>(SUITCASE_FACTOR * worth));
}

FitnessFacilities* GymManager::GetRides(int ridesIdx) const {
    return FirstOf(_arrFitnessFacilite, [&](const Facilities& machine) { return machine.idx() == ridesIdx; });
}

bool GymManager::IsItemFacilities(int ridesIdx) const {
    return FirstOf(_arrItemFacilite, [&](const Facilities& stand) { return stand.idx() == ridesIdx; });
}

const FitnessData* GymManager::GetFitnessData(RidesType ridesType) const {
    // The first machine of the type in the list supplies the data, whether it is open or not.
    const auto* found = FirstOf(_arrFitnessFacilite, [&](const FitnessFacilities& machine) { return machine.ridesType() == ridesType; });
    return found ? &found->ftnessData() : nullptr;
}

// Nothing is claimed here, so two calls in a row can return the same machine.
FitnessFacilities* GymManager::PickFreeRides() const {
    std::vector<FitnessFacilities*> open;
    for (FitnessFacilities* machine : _arrFitnessFacilite)
        if (machine->isActive() && machine->canUse()) open.push_back(machine);
    QuonListExtend::Shuffle(open);
    return QuonListExtend::Shift(open);
}

engine::Vec3 GymManager::RdmPosAround(Area area) const {
    // The offset reaches up to 3 units from the centre, and Flat is there because a sphere also
    // scatters in height.
    return QuonVector3Ext::Flat(_arrWaitingCenters[area]->position() + engine::Random::InsideUnitSphere() * WAITING_RADIUS);
}

engine::Vec3 GymManager::ApplyWaitingPos(const Customer& customer) const {
    // Tested before leaving, so a customer who leaves without having joined is sent to the gate
    // area and not to the exit.
    if (!customer.hasJoinGym()) return RdmPosInGateWaitingArea();
    return customer.isLeaving() ? _arrWaitingCenters[EXIT_AREA]->position() : RdmPosInGymWaitingArea();
}

bool GymManager::HasItemFacilite(HandItemType itemType) const {
    return FirstOf(_arrItemFacilite, [&](const ItemFacilities& stand) {
        return stand.isActive() && stand.itemType() == itemType && stand.HasFreePosInGates();
    });
}

// Leaving customers get nothing, and those outside get the gate if it takes them. Inside, a
// customer without a wish gets the current machine, and one who needs a towel gets the first
// active towel stand that accepts them.
Facilities* GymManager::Apply(const Customer& customer) const {
    if (customer.isLeaving()) return nullptr;
    if (!customer.hasJoinGym()) return _gate->isActive() && _gate->CanJoinIn(customer) ? _gate.get() : nullptr;
    if (customer.needItem() == HandItemType::None) return customer.curFitnessFacilities();
    return FirstOf(_arrItemFacilite, [&](const ItemFacilities& stand) {
        return stand.isActive() && stand.itemType() == customer.needItem() && stand.CanJoinIn(customer);
    });
}

FitnessFacilities* GymManager::ApplyDirtyFitnessFacilities(const CleanerNPC& cleaner) const {
    // The spot is not booked here: until isBooking is set, a second cleaner can be given the same
    // machine.
    return NearestJob(_arrFitnessFacilite, cleaner, &Facilities::cleanChecker);
}

FitnessFacilities* GymManager::ApplyRepairFitnessFacilities(const RepairNpc& repairman) const {
    return NearestJob(_arrFitnessFacilite, repairman, &Facilities::repairChecker);
}

ItemFacilities* GymManager::ApplyDrinkFacilities(PorterNPC& porter) const {
    // The item type is compared first, because IsNeedFilling claims the stand and must not be
    // asked of one with other goods.
    return FirstOf(_arrItemFacilite,
                   [&](ItemFacilities& stand) { return stand.itemType() == porter.itemType() && stand.IsNeedFilling(porter); });
}

ItemStorage* GymManager::ApplyStore(HandItemType itemType) const {
    // Null until the storehouse is running, so callers have to cope with having no place to go.
    return _storehouse && _storehouse->isRunning() ? _storehouse->GetItemStorage(itemType) : nullptr;
}

ItemStorage* GymManager::ApplyCarry(HandItemType itemType) const {
    return _storehouse && _storehouse->isRunning() ? _storehouse->GetItem(itemType) : nullptr;
}

} // namespace pumvale
