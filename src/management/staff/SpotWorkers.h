#pragma once

#include "management/staff/NpcBase.h"

// The staff who work at the machines' spots.
namespace pumvale {

class CleanChecker;
class MachineSpot;
class RepairChecker;

/// A staff member who is assigned to one spot at a time.
class SpotWorker : public NpcBase {
public:
    MachineSpot* spot() const { return _spot; }
    engine::SceneObject* GetRestPosTf() const override { return _spot ? nullptr : NpcBase::GetRestPosTf(); }

protected:
    /// Nothing is left for it to do there.
    bool IsJobGone() const;
    /// It is the one at work there. If not, it gives the spot up.
    bool IsAtWork();

    engine::Ref<MachineSpot> _spot;
};

/// Cleans dirty machines. Its conductor's object is tagged "CleanNpc" and has a collider.
class CleanerNPC final : public SpotWorker {
public:
    CleanChecker* cleanChecker() const;
    /// Takes the spot on, and returns where to walk.
    engine::Vec3 GoToFitness(CleanChecker& spot);
    bool CheckClean() const { return IsJobGone(); }
    bool IsOnClean() { return IsAtWork(); }
    /// Where to mop next.
    engine::Vec3 GetCleanPos();

private:
    Anchor _cleanTf;
};

/// Repairs broken machines. Its conductor's object is tagged "RepairNpc" and has a collider.
class RepairNpc final : public SpotWorker {
public:
    RepairChecker* repairChecker() const;
    engine::SceneObject& GoToFitness(RepairChecker& spot);
    bool CheckRepair() const { return IsJobGone(); }
    bool IsOnRepair() { return IsAtWork(); }
    engine::Vec3 GetRepairPos() const;
    /// Starts the repair, if the spot has taken it as its worker.
    void StartRepair();
};

} // namespace pumvale
