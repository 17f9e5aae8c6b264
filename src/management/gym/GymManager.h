#pragma once

#include "foundation/base/SingletonMonoBase.h"
#include "management/Anchor.h"
#include "management/gym/TicketPriceData.h"

namespace pumvale {

class CleanerNPC;
class Customer;
class Facilities;
class FitnessFacilities;
class ItemFacilities;
class ItemStorage;
class PorterNPC;
class RepairNpc;
class RoomControl;
class Storehouse;
struct FitnessData;
enum class HandItemType;
enum class RidesType;

/// One stage of the gym's growth.
struct GymLevelInfo {
    /// The part of the scene that opens at this level.
    engine::Ref<engine::SceneObject> gymAreaObj;
    /// Where the end wall stands.
    Anchor endTf;
    /// The room whose unlocking leads to the next level.
    int endSlotId = -1;

    void Describe(engine::Fields& field);
};

/// The gym's register: its areas, machines and stands, and the count of machines in use. Customers and staff ask it where to go.
///
/// Fields: `arrWaitingCenters` (five anchors: 0 outside, where customers appear and wait; 1 the waiting area inside; 2 the exit;
/// 3 unused; 4 the staff's rest area), `gate`, `ticketPriceData` (a resource), `arrFitnessFacilite` (entry 0 is the first machine, entry 25
/// the other card of the first plan), `arrItemFacilite`, `storehouse`, `lstRoomControl`, `endWallObj`, `arrGymLevelInfo`.
class GymManager final : public SingletonMonoBase<GymManager> {
public:
    void InitGym();
    void GymLevelUp();
    void CheckGymLevel(int numSlot);

    Facilities* gate() const { return _gate; }
    const TicketPriceData* ticketPriceData() const { return _ticketPriceData.get(); }
    engine::SceneObject& customerBornPos() const { return *_arrWaitingCenters[GATE_AREA]; }
    const std::vector<engine::Ref<FitnessFacilities>>& GetAllRides() const { return _arrFitnessFacilite; }
    const std::vector<engine::Ref<ItemFacilities>>& GetAllStands() const { return _arrItemFacilite; }
    int gymLevel() const { return _gymLevel; }
    int unLockFitnessFacilitiesNum() const { return _unLockFitnessFacilitiesNum; }
    int curInUseNum() const { return _curInUseNum; }
    bool isFull() const { return _unLockFitnessFacilitiesNum == _curInUseNum; }

    /// For each machine that goes into use, a new customer appears outside.
    void ChangeUseNum(int value);
    void OnFitnessFacilitiesUnlocked();
    /// The ticket price.
    int GetPrice(int level) const;
    /// What a suitcase pays now.
    int FetchCurMoneyCnt() const;

    FitnessFacilities* GetRides(int ridesIdx) const;
    bool IsItemFacilities(int ridesIdx) const;
    const FitnessData* GetFitnessData(RidesType ridesType) const;
    /// One of the machines that are open, at random.
    FitnessFacilities* PickFreeRides() const;

    engine::Vec3 RdmPosInGateWaitingArea() const { return RdmPosAround(GATE_AREA); }
    engine::Vec3 RdmPosInGymWaitingArea() const { return RdmPosAround(GYM_AREA); }
    engine::Vec3 ApplyRestPos() const { return RdmPosAround(REST_AREA); }
    engine::Vec3 ApplyWaitingPos(const Customer& customer) const;

    // Where to go next. Null when there is nowhere.
    bool HasItemFacilite(HandItemType itemType) const;
    Facilities* Apply(const Customer& customer) const;
    FitnessFacilities* ApplyDirtyFitnessFacilities(const CleanerNPC& cleaner) const;
    FitnessFacilities* ApplyRepairFitnessFacilities(const RepairNpc& repairman) const;
    /// Claims the stand for this porter.
    ItemFacilities* ApplyDrinkFacilities(PorterNPC& porter) const;
    ItemStorage* ApplyStore(HandItemType itemType) const;
    ItemStorage* ApplyCarry(HandItemType itemType) const;

    void Describe(engine::Fields& field) override;

private:
    enum Area { GATE_AREA, GYM_AREA, EXIT_AREA, REST_AREA = 4 };

    engine::Vec3 RdmPosAround(Area area) const;
    int lastLevel() const { return static_cast<int>(_arrGymLevelInfo.size()) - 1; }
    void ShowGymLevel();

    std::array<Anchor, 5> _arrWaitingCenters;
    engine::Ref<Facilities> _gate;
    std::shared_ptr<const TicketPriceData> _ticketPriceData;
    std::vector<engine::Ref<FitnessFacilities>> _arrFitnessFacilite;
    std::vector<engine::Ref<ItemFacilities>> _arrItemFacilite;
    engine::Ref<Storehouse> _storehouse;
    std::vector<engine::Ref<RoomControl>> _lstRoomControl;
    engine::Ref<engine::SceneObject> _endWallObj;
    std::vector<GymLevelInfo> _arrGymLevelInfo;

    int _gymLevel = 0;
    int _unLockFitnessFacilitiesNum = 0;
    int _curInUseNum = 0;
};

} // namespace pumvale
