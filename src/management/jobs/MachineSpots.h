#pragma once

#include "management/Anchor.h"
#include "management/jobs/WorkSpot.h"

namespace engine {
class Tween;
}

namespace pumvale {

class Facilities;

/// A machine's work spot, for the player or for the staff member who is assigned to it. Further field: `facilities`.
class MachineSpot : public WorkSpot {
public:
    /// The first work position.
    engine::SceneObject& workTf() const override { return *_workTfs.at(0); }
    /// Moves the ring aside, and back.
    void MoveUI();
    void BackUIPos();

    void Describe(engine::Fields& field) override;

protected:
    MachineSpot(std::string_view staffTag, float ringShift) : _staffTag(staffTag), _ringShift(ringShift) {}

    void OnWake() override;
    Conductor* Candidate(const engine::Collider& other) const override;
    bool IsWorthRetrying(const engine::Collider& other) const override;
    void OnDone(Conductor& worker) override;
    /// With `isWaitCamera` it opens only a second after the camera is back.
    void Report(bool isWaitCamera);
    virtual void OpenForWork() { Open(); }

    engine::Ref<Facilities> _facilities;
    std::vector<Anchor> _workTfs;

private:
    void OnIdleCamera();
    void OnStaffLevelUp(Conductor& conductor);

    std::string_view _staffTag;
    float _ringShift;
    engine::Ref<engine::Tween> _tlMove;
};

/// Where a machine is cleaned. Further fields: `dirtyEnv` (the dirt, inactive in the file), `arryCleanTf` (the first lies in the trigger).
class CleanChecker final : public MachineSpot {
public:
    /// The spot that the tutorial points at.
    static inline Anchor tfClearGuide;

    CleanChecker();

    WorkType workType() const override { return WorkType::Clean; }
    bool isNeedClean() const { return needsWorker(); }
    engine::Vec3 cleanPos() const { return workTf().position(); }
    /// A work position other than this one, if there is another.
    engine::SceneObject& GetCleanTf(const engine::SceneObject* tf) const;
    void Dirty(bool isWaitCamera);
    void UpdateEvn(bool isDirty) { Show(_dirtyEnv, isDirty); }

    void Describe(engine::Fields& field) override;

private:
    void OpenForWork() override;
    void OnWorkerTaken() override;
    void OnDone(Conductor& worker) override;

    engine::Ref<engine::SceneObject> _dirtyEnv;
};

/// Where a machine is repaired. Further field: `arryRepairTf` (the first lies in the trigger, on open floor, facing the machine).
class RepairChecker final : public MachineSpot {
public:
    RepairChecker();

    WorkType workType() const override { return WorkType::Repair; }
    bool isNeedRepair() const { return needsWorker(); }
    engine::Vec3 repairPos() const { return workTf().position(); }
    engine::SceneObject& GetRepairTf() const { return workTf(); }
    bool CheckRepairMan(const Conductor* conductor) const { return CheckCleaner(conductor); }
    void Bad(bool isWaitCamera) { Report(isWaitCamera); }
    /// The worker is in position.
    void OnNpcRepair();

    void Describe(engine::Fields& field) override;

private:
    void OnWorkerTaken() override;
    void ReleaseWorker() override;
    void OnDone(Conductor& worker) override;
};

} // namespace pumvale
