/*
 * Keeps a ride's saved look, its visible model and its seat in step. The record and model are
 * fetched on the first `EnterRides`, so the other calls that reach the model need a rider to have
 * entered before. A new look replaces the model, and later animation calls go to the new one.
 */
#include "core/workout/FitnessRides.h"

#include "core/effects/EmojiPlayer.h"
#include "core/machine/FacilitieSkinControl.h"
#include "core/state/GameManager.h"
#include "foundation/extend/Collections.h"

namespace pumvale {

void FitnessRides::Describe(engine::Fields& field) {
    field.Required("idx", _idx);
    field.Required("ridesType", _ridesType);
    field.Required("skinControl", _skinControl);
    field.Required("fitnessTfArr", _fitnessTfArr);
    // Seats are picked by clamping the look to the list, which needs at least one entry.
    field.Check(!_fitnessTfArr.empty(), "fitnessTfArr is empty");
}

int FitnessRides::skinId() const {
    // Before the record is fetched the ride counts as having its first look.
    return _ridesInst ? _ridesInst->skinId : 0;
}

void FitnessRides::Init() {
    _ridesInst = GameManager::inst()->FetchRidesInst(_idx);
    GameManager::inst()->UnlockRidesSlot(*_ridesInst);
    // A saved look above the highest is lowered before a model is chosen by it.
    _ridesInst->skinId = std::min(_ridesInst->skinId, MAX_SKIN_ID);
    ShowModel();
}

void FitnessRides::ShowModel() {
    _fitnessModel = _skinControl->UpdateModel(skinId());
    _fitnessModel->object().SetActive(true);
}

void FitnessRides::EnterRides(engine::Transform& rider) {
    if (!_fitnessModel) Init();
    _fitnessModel->PlayAnim(true);
    // With two seats, look 3 uses the second one.
    const engine::Transform& seat = *QuonListExtend::ClampedAt(_fitnessTfArr, skinId());
    rider.SetPositionAndRotation(seat.position(), seat.rotation());
}

void FitnessRides::ExitRides() {
    _fitnessModel->PlayAnim(false);
    // Leaves the machine complete, with the prop that training hides back in view.
    _fitnessModel->DisPlayFitnessObj(true);
}

void FitnessRides::UpdateSkin() {
    // Stops the old model while `_fitnessModel` still refers to it; `ShowModel` then replaces the
    // reference.
    ExitRides();
    ++_ridesInst->skinId;
    // Saved before the effects, so the record already holds the look that is about to be shown.
    GameManager::inst()->SaveRides();
    ShowModel();
    EmojiPlayer::inst()->PlayUnlock(transform().position());
}

void FitnessRides::DisPlayFitnessObj(bool isShow) {
    _fitnessModel->DisPlayFitnessObj(isShow);
}

void FitnessRides::UpdateAnimSpeed(float speed) {
    _fitnessModel->ChangeAnimSpeed(speed);
}

void FitnessRides::SetAnimTrg() {
    _fitnessModel->SetAnimTrg();
}

void FitnessRides::SetAnimLoop(bool isLoop) {
    _fitnessModel->SetAnimLoop(isLoop);
}

} // namespace pumvale
