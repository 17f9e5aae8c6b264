/*
 * Forwards a machine's workout states to the parts of one look: the animator, the prop, and the
 * good and broken objects. As the fields are optional, each part is checked before use, and a call
 * for an absent one does nothing.
 */
#include "core/machine/FitnessModelControl.h"

#include "core/effects/Pops.h"
#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"
#include "engine/tween/Tween.h"

namespace pumvale {

void FitnessModelControl::Describe(engine::Fields& field) {
    field("obj_G", _obj_G);
    field("obj_P", _obj_P);
    field("fitnessObj", _fitnessObj);
    field("fitnessAnim", _fitnessAnim);
}

void FitnessModelControl::PlayAnim(bool isWork) {
    if (!_fitnessAnim) return;
    _fitnessAnim->SetBool("isWork", isWork);
    // Undoes a speed set by ChangeAnimSpeed or StopAnim, which would otherwise last into the state
    // that follows.
    if (!isWork) _fitnessAnim->speed = 1;
}

void FitnessModelControl::ChangeAnimSpeed(float speed) {
    if (_fitnessAnim) _fitnessAnim->speed = speed;
}

void FitnessModelControl::StopAnim(bool isStop, float animSpeed) {
    // Speed 0 freezes the pose where it is; animSpeed counts only when resuming.
    ChangeAnimSpeed(isStop ? 0 : animSpeed);
}

void FitnessModelControl::SetAnimTrg() {
    if (_fitnessAnim) _fitnessAnim->SetTrigger("trg");
}

void FitnessModelControl::SetAnimLoop(bool isLoop) {
    if (_fitnessAnim) _fitnessAnim->SetBool("isLoop", isLoop);
}

void FitnessModelControl::DisPlayFitnessObj(bool isShow) {
    if (_fitnessObj) _fitnessObj->SetActive(isShow);
}

void FitnessModelControl::ChangeObjState(bool isGood) {
    if (_obj_G) _obj_G->SetActive(isGood);
    if (_obj_P) _obj_P->SetActive(!isGood);
}

void FitnessModelControl::PlayShowAnm() {
    // In the middle of a pop-in the scale is not the one to come back to.
    if (!_tlAnm) _originScale = transform().localScale();
    // The old pop-in goes first, or two tweens would set the same scale.
    engine::Kill(_tlAnm);
    object().SetActive(true);
    _tlAnm = PopIn(transform(), _originScale);
}

} // namespace pumvale
