#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
struct Material;
class MeshRenderer;
} // namespace engine

namespace pumvale {

enum class SkinType { None, Hair, Max };

/// The variants of one part, of which one is shown.
struct SkinList {
    SkinType skinType = SkinType::None;
    std::vector<engine::Ref<engine::SceneObject>> lstObj;
    /// -1 until one is chosen.
    int curidx = -1;

    void ShowOnly(int idx) const;
    void Describe(engine::Fields& field);
};

/// A character's looks: one variant of each part, and a body colour.
class SkinControl final : public engine::Component {
public:
    const std::vector<SkinList>& skinList() const { return _skinList; }
    int materialIdx() const { return _materialIdx; }

    void RdmSkin();
    /// Takes on another character's looks.
    void SetSkin(const std::vector<SkinList>& lstSkin, int idxColor);
    void SetSkin(int hairSkinIdx, int skinIdx);
    /// As `SetSkin`, with the outline of a character that is shown inside a window.
    void SetUISkin(const std::vector<SkinList>& lstSkin, int idxColor);

    /// Fields: `skinList`, and for colours `skinnedMesh` and `materials`; `headRender` and `headMaterials` for a separate head.
    void Describe(engine::Fields& field) override;

private:
    void ApplyColor(int idxColor);
    void ShareSkinWithMuscles();

    engine::Ref<engine::MeshRenderer> _skinnedMesh;
    std::vector<SkinList> _skinList;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    std::vector<std::shared_ptr<engine::Material>> _headMaterials;
    engine::Ref<engine::MeshRenderer> _headRender;
    int _materialIdx = 0;
};

} // namespace pumvale
