/*
 * Shows bought decorations at start and animates newly bought ones. `Init` restores the saved
 * state without a show, while `UnLockAnim` plays the purchase. The floor and the ride override
 * both, since their rows change a look instead of making an object visible.
 */
#include "core/workout/DecorateItem.h"

#include "core/effects/EmojiPlayer.h"
#include "core/effects/Pops.h"
#include "core/workout/FitnessPlayer.h"
#include "core/workout/FitnessRides.h"
#include "core/workout/PumvaleManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace pumvale {

void DecorateItem::Describe(engine::Fields& field) {
    field.Required("decorateType", _decorateType);
}

void DecorateItem::OnWake() {
    // Taken before a pop-in alters the scale, so the animation has the authored size to end at.
    _originScale = transform().localScale();
}

void DecorateItem::Init(bool isShow) {
    object().SetActive(isShow);
}

void DecorateItem::UnLockAnim() {
    // A pop-in still running would compete with the new one for the same scale.
    engine::Kill(_tlAnm);
    object().SetActive(true);
    _tlAnm = PopIn(transform(), _originScale);
    EmojiPlayer::inst()->PlayUnlock(transform().position());
}

void GroundDecorate::Describe(engine::Fields& field) {
    DecorateItem::Describe(field);
    field.Required("materials", _materials);
}

void GroundDecorate::Init(bool isShow) {
    // Rows not yet bought must not advance the material, so they are ignored.
    if (isShow) NextMaterial();
}

void GroundDecorate::UnLockAnim() {
    NextMaterial();
}

void GroundDecorate::NextMaterial() {
    // The index moves before use: the first bought row picks material 1, since 0 is the plain
    // floor. Past the last material the floor keeps its look.
    if (++_idx >= std::ssize(_materials)) return;
    const engine::Ref floor = object().GetComponentInChildren<engine::MeshRenderer>();
    floor->SetMaterial(_materials[_idx]);
}

void DumbbellDecorate::Describe(engine::Fields& field) {
    DecorateItem::Describe(field);
    field.Required("objTf", _objTf);
}

void DumbbellDecorate::UnLockAnim() {
    object().SetActive(true);
    for (const auto& part : _objTf) {
        // Parts are animated separately, so earlier tweens are stopped part by part.
        engine::Tween::KillAllOf(*part);
        PopIn(*part, engine::Vec3(1));
        EmojiPlayer::inst()->PlayUnlock(part->position());
    }
}

void RidesDecorate::UnLockAnim() {
    // The ride goes first, because the avatar then reads the new look from it.
    PumvaleManager::inst()->curFitnessRides()->UpdateSkin();
    FitnessPlayer::inst()->UpdateSkin();
}

} // namespace pumvale
