/*
 * Switches a towel between its folded looks and two animated bodies, and keeps one look across
 * both forms. `_anim` points at the body in use, so the inherited animation calls reach the right
 * one.
 */
#include "core/character/items/Towel.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "foundation/pool/ObjectPoolerTags.h"

namespace pumvale {

void Towel::Describe(engine::Fields& field) {
    HandItem::Describe(field);
    field.Required("manAnim", _manAnim);
    field.Required("womanAnims", _womanAnims);
}

void Towel::OnStart() {
    _skinIdx = engine::Random::Range(0, static_cast<int>(_skinObjs.size()));
    // The towel may have been taken before this runs, and its folded look must then stay hidden.
    const bool isFolded = !_manAnim->object().activeSelf() && !_womanAnims->object().activeSelf();
    for (int i = 0; i < std::ssize(_skinObjs); ++i) _skinObjs[i]->SetActive(isFolded && i == _skinIdx);
    // Both bodies are prepared, whichever is used later: look 2 turns on child 3 of each.
    for (const auto& worn : {_manAnim, _womanAnims}) worn->object().child(_skinIdx + 1).SetActive(true);
}

void Towel::ChangeAnim(bool isMan) {
    _anim = isMan ? _manAnim : _womanAnims;
    ShowSkin(false);
    _manAnim->object().SetActive(isMan);
    _womanAnims->object().SetActive(!isMan);
}

void Towel::UpdateSpeed(float value) {
    if (_anim) _anim->SetFloat("speed", value);
}

void Towel::Recycle() {
    // Cleared so that a late `DisPlayAnim` does nothing. The folded look is back before the towel
    // enters the pool, ready for its next use.
    _anim = nullptr;
    ShowSkin(true);
    _manAnim->object().SetActive(false);
    _womanAnims->object().SetActive(false);
    ReturnToPool(ObjectPoolerTags::TOWEL);
}

} // namespace pumvale
