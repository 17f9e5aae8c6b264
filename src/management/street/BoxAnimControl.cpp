/*
 * Starts a box's opening animation and lets the animation's own events time the rest: `OnOpen`
 * runs the stored callback, and `OnOpenEnd` hides the parent.
 */
#include "management/street/BoxAnimControl.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"

namespace pumvale {

void BoxAnimControl::Describe(engine::Fields& field) {
    field.Required("anim", _anim);
}

void BoxAnimControl::OnWake() {
    // These names must match the events in the animation, or the handlers are not called.
    _anim->Listen("OnOpen", {this, &BoxAnimControl::OnOpen});
    _anim->Listen("OnOpenEnd", {this, &BoxAnimControl::OnOpenEnd});
}

void BoxAnimControl::PlayOpenAinm(engine::Action onOpen) {
    _anim->SetTrigger("open");
    _onOpen = std::move(onOpen);
}

} // namespace pumvale
