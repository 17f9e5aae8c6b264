/*
 * Switches a machine between its looks by list index and leaves showing the new one to the caller.
 */
#include "core/machine/FacilitieSkinControl.h"

#include "engine/base/Fields.h"

namespace pumvale {

void FacilitieSkinControl::Describe(engine::Fields& field) {
    field.Required("arrModel", _arrModel);
    field.Check(!_arrModel.empty(), "arrModel is empty");
}

FitnessModelControl& FacilitieSkinControl::UpdateModel(int idx) {
    FitnessModelControl& shown = *_arrModel.at(_curIdx);
    // With three looks, 5 becomes 2 and -1 becomes 0.
    _curIdx = std::clamp(idx, 0, static_cast<int>(_arrModel.size()) - 1);
    FitnessModelControl& next = *_arrModel[_curIdx];
    if (&shown != &next) shown.object().SetActive(false);
    return next;
}

} // namespace pumvale
