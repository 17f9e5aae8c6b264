/*
 * Moves a repairer's toolbox from the hand to its standing place for the work and back afterwards,
 * and shows the hammer meanwhile.
 */
#include "management/jobs/Toolbox.h"

#include "engine/base/Fields.h"

namespace pumvale {

void Toolbox::Describe(engine::Fields& field) {
    field("hammerObj", _hammerObj);
    field.Required("toolboxTf", _toolboxTf);
    field.Required("toolboxIdleTf", _toolboxIdleTf);
    field("isPlayer", _isPlayer);
}

void Toolbox::DisplayWork(bool isPlay) {
    Show(_hammerObj, isPlay);
    if (_isPlayer) _toolboxTf->SetActive(isPlay);
    _toolboxTf->SetParent(isPlay ? _toolboxIdleTf.get() : &object(), false);
    // Zeroed after the change of parent, so no earlier offset shifts the box from its new place.
    _toolboxTf->SetLocalPosition(engine::Vec3(0));
    _toolboxTf->SetLocalRotation(engine::NO_ROTATION);
}

} // namespace pumvale
