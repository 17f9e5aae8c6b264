#pragma once

#include "core/camera/CameraManager.h"
#include "management/desks/ConductorSit.h"

namespace pumvale {

class FiniteQueuer;
class NpcBase;

/// The entrance desk's seat, for the player or the ticket man. Further fields: `queue`, and for the player `cineCameraId` and `cameraTf`.
class FrontDeskSit final : public ConductorSitBase {
public:
    void Describe(engine::Fields& field) override;

private:
    static constexpr float RESUME_SECONDS = 2;

    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// Whoever came while the seat was taken gets it when it is free.
    void OnTriggerStay(engine::Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(engine::Collider& other) override;

    bool HasWorkForPlayer() const;
    void EnterFrontDesk();
    void ExitTicketChecked();
    void ExitFrontDesk();
    void SetOperating(bool isOperating);
    void OnNpcOneTicket();
    void OnStaffLevelUp(Conductor& conductor);
    void ResumeTicketCheck();

    engine::Ref<FiniteQueuer> _queue;
    CineCameraId _cineCameraId = CineCameraId::Max;
    Anchor _cameraTf;

    engine::Ref<NpcBase> _ticketNpc;
    bool _isWork = false;
    bool _isPlayer = false;
    float _timer = RESUME_SECONDS;
};

} // namespace pumvale
