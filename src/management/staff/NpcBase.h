#pragma once

#include "management/Anchor.h"
#include "management/customers/CustomerBase.h"
#include "management/staff/ConductorData.h"
#include "management/staff/StaffType.h"

namespace pumvale {

class Conductor;
struct NpcInfo;

/// A staff member, who works until it falls asleep and the player walks into the trigger on its object to wake it.
///
/// Further fields: `staffType`, `conductorData` (a resource), `restPosTf`, `conductor` (a child), `sleepFx` (inactive in the file).
class NpcBase : public CustomerBase {
public:
    /// The hired staff, each list by `iconIdx`; so it can have gaps.
    static inline std::map<StaffType, std::vector<engine::Ref<NpcBase>>> dictNpc;
    static NpcBase* GetNpc(int npcId);

    StaffType staffType() const { return _staffType; }
    const ConductorData& conductorData() const { return *_conductorData; }
    /// Null until it is hired.
    NpcInfo* info() const { return _info; }
    /// The record of one that is hired.
    NpcInfo& hiredInfo() const { return *_info; }
    bool IsSleep() const { return _isSleep; }
    /// It has lain down, and nobody is waking it yet.
    bool canAwake() const { return _canAwake; }

    /// The id is its slot's number.
    void Init(int npcId);
    virtual void OnUnLock();
    void UpdateDesireSpeed() override;
    void MoveLevelUp() { UpdateDesireSpeed(); }
    virtual void WorkLevelUp();
    float GetWorkEfficiency() const;

    /// Counts a job, and tells whether that was the last before sleep.
    virtual bool OnJobEnd();
    virtual void OnSleep();
    void DisPlaySleep(bool) {}
    /// Null while it has work.
    virtual engine::SceneObject* GetRestPosTf() const { return _restPosTf; }

    /// Stands still until the guide camera has come to show its level-up.
    void StopMove();
    void StartMove();

    void Describe(engine::Fields& field) override;

protected:
    engine::Ref<Conductor> _conductor;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void EndSleepAnim();
    void WakeUp();

    static inline std::vector<engine::Ref<NpcBase>> _lstNpc;

    StaffType _staffType = StaffType::TicketMan;
    std::shared_ptr<const ConductorData> _conductorData;
    Anchor _restPosTf;
    engine::Ref<engine::SceneObject> _sleepFx;

    int _npcId = 0;
    engine::Ref<NpcInfo> _info;
    int _curJobCount = 0;
    bool _isSleep = false;
    bool _canAwake = false;
    bool _isWaking = false;
    bool _isStopMove = false;
};

/// The ticket man, whose `restPosTf` is the front desk's seat. He falls asleep where he sits.
class FrontDeskNPC final : public NpcBase {
public:
    bool OnJobEnd() override;
};

} // namespace pumvale
