/*
 * Shows a worker's job as animation and remembers which job is in hand. PlayWork stores the job
 * and starts its animation; StopWork ends both. InterruptWork only informs the job, and a WorkSpot
 * then calls StopWork in its turn.
 */
#include "management/jobs/Conductor.h"

#include "engine/animation/Animator.h"
#include "foundation/extend/QuonTransformExt.h"
#include "management/jobs/Toolbox.h"
#include "management/staff/NpcBase.h"
#include "ui/world/CutTicketTimeUIProbe.h"

namespace pumvale {

void Conductor::Describe(engine::Fields& field) {
    field("anmConductor", _anmConductor);
    field("timerUI", _timerUI);
    field("isPlayer", _isPlayer);
    field("toolbox", _toolbox);
}

void Conductor::Move2Sit(engine::SceneObject& seat) {
    // Moves the parent because this component sits on a child of the character; moving its own
    // object would leave the character behind.
    QuonTransformExt::SyncGlobalPosAndFacing(*object().parent(), seat);
    OnDuty();
}

void Conductor::PlayCutTicket() {
    SetAnimBool("isCut", true);
    // The ring's callback clears isCut when the cutting time is over.
    if (_timerUI) _timerUI->CutTicketCD(GetWorkEfficiency(WorkType::CheckIn), {this, &Conductor::StopCutTickAnim});
}

void Conductor::PlayWork(IInterrupt& job) {
    _interrupt = job;
    DisPlayWorkAnim(job.workType(), true);
}

void Conductor::StopWork(IInterrupt& job) {
    // A late call from an earlier job must not end the animation of the current one.
    if (_interrupt != &job) return;
    _interrupt = nullptr;
    DisPlayWorkAnim(job.workType(), false);
}

void Conductor::InterruptWork() {
    if (_interrupt) _interrupt->Interrupt(object());
}

void Conductor::DisPlayExcitation(bool isPlay) {
    SetAnimBool("isDisPlayExcitation", isPlay);
}

void Conductor::SetAnimBool(std::string_view name, bool value) {
    if (_anmConductor) _anmConductor->SetBool(name, value);
}

void Conductor::DisPlayWorkAnim(WorkType type, bool isPlay) {
    switch (type) {
    case WorkType::Clean: return SetAnimBool("isClean", isPlay);
    case WorkType::Repair:
        if (_toolbox) _toolbox->DisplayWork(isPlay);
        return SetAnimBool("isRepair", isPlay);
    case WorkType::Cure: return SetAnimBool("isHeal", isPlay);
    case WorkType::Mediate: return SetAnimBool("isAdvise", isPlay);
    // CheckIn has no animation here, since PlayCutTicket drives it.
    default: return;
    }
}

float NpcConductor::GetWorkEfficiency(WorkType) const {
    // The work type is ignored: a staff member has one efficiency for every job.
    return engine::Ref(object().GetComponentInParent<NpcBase>())->GetWorkEfficiency();
}

} // namespace pumvale
