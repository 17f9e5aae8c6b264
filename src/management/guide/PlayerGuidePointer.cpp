/*
 * Keeps an object at the player's position and turns it towards the last target given to
 * Guide2Pos.
 */
#include "management/guide/PlayerGuidePointer.h"

#include "management/guide/GuideCamProbe.h"
#include "management/player/PlayerControl.h"

namespace pumvale {

void PlayerGuidePointer::Describe(engine::Fields& field) {
    field.Required("objArrow", _objArrow);
    field("minShowDir", _minShowDir);
}

void PlayerGuidePointer::Guide2Pos(engine::Vec3 position) {
    object().SetActive(true);
    _posTarget = position;
}

void PlayerGuidePointer::OnLateUpdate() {
    transform().SetPosition(PlayerControl::inst()->transform().position());
    const engine::Vec3 way = _posTarget - transform().position();
    // Both tests must pass: with the default of 4, a target 3 away shows no arrow, nor does one 10
    // away that is in sight.
    _objArrow->SetActive(glm::length(way) > _minShowDir && !GuideCamProbe::IsTargetInScreen(_posTarget));
    transform().SetRotation(engine::LookRotation(way));
}

} // namespace pumvale
