#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Instances.h"
#include "management/jobs/IInterrupt.h"

namespace pumvale {

class CleanTimeWorldUI;
class Conductor;

/// Ends a job when its worker leaves the trigger on this object, which is somewhat wider than the spot's own, and disabled in the file.
class InterruptTrigger final : public engine::Component {
public:
    /// Its spot's. It gets the object of each conductor that leaves.
    engine::Delegate<void(engine::SceneObject&)> onLeft;

    void DisplayTrigger(bool isPlay);

private:
    void OnTriggerExit(engine::Collider& other) override;
};

/// A place where a job can wait. It takes the worker who enters the trigger on its object, and is done when its ring has filled.
/// Fields: `interruptTrigger`, `uiClean` (the ring, inactive in the file). Both triggers are off until there is a job.
class WorkSpot : public engine::Component, public IInterrupt, public engine::Instances<WorkSpot> {
public:
    /// A staff member is on the way.
    bool isBooking = false;

    bool needsWorker() const { return _hasJob && !_conductor; }
    /// Where the worker stands.
    virtual engine::SceneObject& workTf() const { return object(); }
    bool CheckCleaner(const Conductor* conductor) const { return conductor && _conductor == conductor; }
    void Interrupt(engine::SceneObject& worker) override;

    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;
    /// The player's working body, if this is the player standing still with empty hands.
    virtual Conductor* Candidate(const engine::Collider& other) const;
    /// Whether one who was refused is to be asked again a second later.
    virtual bool IsWorthRetrying(const engine::Collider& other) const;
    virtual void OnWorkerTaken() { StartWork(); }
    /// The job is done, and `worker` is free again.
    virtual void OnDone(Conductor& worker) = 0;
    virtual void ReleaseWorker();

    /// Shows the empty ring.
    void PostJob();
    void Open();
    void StartWork();
    void CancelJob();

    engine::Ref<CleanTimeWorldUI> _uiClean;
    engine::Ref<Conductor> _conductor;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void SetTrigger(bool enabled);
    void OnRingFull();

    engine::Ref<InterruptTrigger> _interruptTrigger;
    bool _hasJob = false;
};

} // namespace pumvale
