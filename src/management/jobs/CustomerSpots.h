#pragma once

#include "management/jobs/WorkSpot.h"

// The jobs that only the player can do.
namespace pumvale {

class FiniteQueuer;

/// Where a hurt customer is cured: a child of that customer.
class CureCheck final : public WorkSpot {
public:
    WorkType workType() const override { return WorkType::Cure; }
    void OnHurt();

private:
    void OnDone(Conductor& worker) override;
};

/// Where a quarrel is calmed: beside the fifth and sixth places of a queue. Further field: `queue`.
class MediateCheck final : public WorkSpot {
public:
    /// Null while there is none.
    static engine::Ref<MediateCheck> inst() { return _inst; }

    WorkType workType() const override { return WorkType::Mediate; }
    /// Starts a quarrel if the queue is long enough.
    bool BlockageQueue();
    void OnArgue();

    void Describe(engine::Fields& field) override;

private:
    void OnWake() override;
    void OnDone(Conductor& worker) override;

    static inline engine::Ref<MediateCheck> _inst;
    engine::Ref<FiniteQueuer> _queue;
};

} // namespace pumvale
