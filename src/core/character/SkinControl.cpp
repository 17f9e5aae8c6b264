/*
 * Chooses which variant of each part is visible and which material the body, head and muscles
 * wear. The public setters show the variants first and then go through `ApplyColor`, but only
 * where there is a `_skinnedMesh`, which that method uses unchecked. One colour index serves both
 * material lists, so a separate head needs its materials in the same order as the body.
 */
#include "core/character/SkinControl.h"

#include "core/character/muscles/MuscleControl.h"
#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/extend/Collections.h"

namespace pumvale {

namespace {

constexpr float UI_OUTLINE_WIDTH = 0.7f;
/// The chance of each of the two rarer colours.
constexpr float RARE_COLOR_CHANCE = 0.2f;

int RandomColor() {
    const float draw = engine::Random::Value();
    // A draw of 0.15 gives colour 1, 0.35 gives 2 and 0.7 gives 0, so `_materials` needs at least
    // three entries for a random skin.
    return draw <= RARE_COLOR_CHANCE ? 1 : draw <= 2 * RARE_COLOR_CHANCE ? 2 : 0;
}

} // namespace

void SkinList::ShowOnly(int idx) const {
    // An index that matches no variant, such as -1, hides them all.
    for (const auto [i, part] : QuonEnumerableExtend::Enumerate(lstObj)) part->SetActive(i == idx);
}

void SkinList::Describe(engine::Fields& field) {
    field("skinType", skinType);
    field("lstObj", lstObj);
}

void SkinControl::Describe(engine::Fields& field) {
    field("skinnedMesh", _skinnedMesh);
    field("skinList", _skinList);
    field("materials", _materials);
    field("headRender", _headRender);
    field("headMaterials", _headMaterials);
}

void SkinControl::RdmSkin() {
    for (SkinList& part : _skinList) {
        part.curidx = engine::Random::Range(0, static_cast<int>(part.lstObj.size()));
        part.ShowOnly(part.curidx);
    }
    if (_skinnedMesh) ApplyColor(RandomColor());
}

void SkinControl::SetSkin(const std::vector<SkinList>& lstSkin, int idxColor) {
    // Parts are paired by position, not by `skinType`, and those beyond the shorter list are left
    // alone. So is a part for which the other character has chosen nothing.
    for (std::size_t i = 0; i < std::min(lstSkin.size(), _skinList.size()); ++i) {
        if (lstSkin[i].curidx == -1) continue;
        _skinList[i].curidx = lstSkin[i].curidx;
        _skinList[i].ShowOnly(lstSkin[i].curidx);
    }
    if (_skinnedMesh) ApplyColor(idxColor);
}

void SkinControl::SetSkin(int hairSkinIdx, int skinIdx) {
    _skinList.at(0).ShowOnly(hairSkinIdx);
    if (_skinnedMesh) ApplyColor(skinIdx);
}

void SkinControl::SetUISkin(const std::vector<SkinList>& lstSkin, int idxColor) {
    SetSkin(lstSkin, idxColor);
    const auto outline = [](engine::MeshRenderer* renderer) {
        if (renderer) renderer->OwnMaterial()->outline = UI_OUTLINE_WIDTH;
    };
    for (const SkinList& part : _skinList)
        for (const auto& variant : part.lstObj)
            if (variant->activeSelf()) outline(variant->GetComponent<engine::MeshRenderer>());
    outline(_headRender);
    outline(_skinnedMesh);
    // `SetSkin` has already shared the body's material, but asking for an own material can replace
    // it. The muscles are given it again so that they match the outlined body.
    if (_skinnedMesh) ShareSkinWithMuscles();
}

void SkinControl::ApplyColor(int idxColor) {
    _materialIdx = idxColor;
    _skinnedMesh->SetMaterial(_materials.at(idxColor));
    // Has to follow the body's `SetMaterial`, because the muscles take whatever the body's
    // renderer holds at that moment.
    ShareSkinWithMuscles();
    if (_headRender) _headRender->SetMaterial(_headMaterials.at(idxColor));
}

void SkinControl::ShareSkinWithMuscles() {
    if (auto* muscles = GetComponent<MuscleControl>()) muscles->SetMaterial(_skinnedMesh->material());
}

} // namespace pumvale
