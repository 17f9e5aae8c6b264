/*
 * Ties a conductor's presence on a seat to the duty of a ticket checker. OnDuty and LeaveDuty
 * change both sides together, and `_conductor` doubles as the mark that the seat is taken.
 * ConductorSit adds the trigger handling, and showing and hiding with the tutorial's pointer.
 */
#include "management/desks/ConductorSit.h"

#include "engine/physics/Collider.h"
#include "foundation/base/QuonTags.h"
#include "foundation/base/TimeManager.h"
#include "management/customers/CustomerManager.h"
#include "management/desks/TicketChecker.h"
#include "management/guide/GuideManager.h"
#include "management/jobs/Conductor.h"

namespace pumvale {

void ConductorSitBase::Describe(engine::Fields& field) {
    field.Required("checker", _checker);
    field("conductor", _conductor);
}

void ConductorSitBase::OnUpdate() {
    // Covers a conductor who is deactivated on the seat, without relying on a trigger exit to
    // report it.
    if (_conductor && !_conductor->object().activeInHierarchy()) LeaveDuty();
}

void ConductorSitBase::OnDuty(Conductor& conductor) {
    _conductor = conductor;
    _checker->OnDuty(conductor.GetWorkEfficiency(WorkType::CheckIn));
    conductor.Move2Sit(object());
}

void ConductorSitBase::LeaveDuty() {
    // The seat is free before LeaveSit is called. The checker goes off duty even if nobody sat
    // here.
    if (Conductor* conductor = std::exchange(_conductor, nullptr)) conductor->LeaveSit(object());
    _checker->OffDuty();
}

void ConductorSitBase::OnTicketCut() {
    if (_conductor) _conductor->PlayCutTicket();
}

void ConductorSitBase::WakeUp() {
    if (_conductor) OnDuty(*_conductor);
}

Conductor* ConductorSitBase::Newcomer(const engine::Collider& other) const {
    return !_conductor && other.tag() == QuonTags::Conductor ? other.GetComponent<Conductor>() : nullptr;
}

bool ConductorSitBase::IsOccupant(const engine::Collider& other) const {
    return _conductor && &_conductor->object() == &other.object();
}

void ConductorSit::OnTriggerEnter(engine::Collider& other) {
    if (Conductor* conductor = Newcomer(other)) OnDuty(*conductor);
}

void ConductorSit::OnTriggerExit(engine::Collider& other) {
    if (IsOccupant(other)) LeaveDuty();
}

void ConductorSit::DisplaySit(bool isShow) {
    constexpr float FOLLOW_LINGERS_SECONDS = 0.5f;

    object().SetActive(isShow);
    // Hiding the seat also dismisses whoever sits on it, so the checker does not stay on duty
    // behind a hidden seat.
    if (!isShow && _conductor) LeaveDuty();
    if (!GuideManager::IsPending(GUIDE_ID::HELP_VIP)) return;
    // The first seat shown claims the pointer, and others shown meanwhile leave it alone. Only
    // hiding that same seat completes the guide.
    if (isShow && !tfSit) {
        tfSit = object();
        TimeManager::Add(FOLLOW_LINGERS_SECONDS, {this, &ConductorSit::StopFollowGuide});
    } else if (!isShow && tfSit == &object()) {
        tfSit = nullptr;
        GuideManager::inst()->FinishGuide(GUIDE_ID::HELP_VIP);
    }
}

void ConductorSit::StopFollowGuide() {
    CustomerManager::inst()->CheckSetFollowGuideManager(nullptr);
}

} // namespace pumvale
