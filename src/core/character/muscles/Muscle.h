#pragma once

#include "core/character/CharacterTypes.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace engine {
struct Material;
class MeshRenderer;
} // namespace engine

namespace pumvale {

/// One muscle. It grows by scaling its object, and glows for a moment when it does.
class Muscle : public engine::Component {
public:
    /// How fast the glow's strength changes, a second.
    float speed = 1;

    MuscleType muscleType() const { return _muscleType; }

    /// Takes the size of a power from 0 to 100, and tells whether that is full size.
    bool InitScale(int power);
    /// Back to the size that it was made with: not full, and not glowing.
    void Reset();
    /// Grows to a power. Like the next, it returns true only the once that it reaches full size.
    bool ChangeScale(int power);
    /// Grows by a step of scale.
    virtual bool ChangeScale(float value);
    void DisPlayGlowEffect(bool isShow);
    void SetMaterial(const std::shared_ptr<engine::Material>& material);

    /// Fields: `muscleType`, `mintScale`, `targetScale`, `speed`, `glowColor`, and `mesh`, which takes the skin and the glow.
    void Describe(engine::Fields& field) override;

protected:
    engine::Vec3 _targetScale{1};

private:
    void OnUpdate() override;
    void SetScale(engine::Vec3 scale);
    engine::Vec3 ScaleAt(int power) const;
    bool isFullSize() const;
    void SetGlowAlpha(float alpha);

    MuscleType _muscleType = MuscleType::None;
    engine::Vec3 _mintScale{1};
    std::optional<engine::Vec3> _sceneScale;
    engine::Ref<engine::MeshRenderer> _mesh;
    engine::Color _glowColor;
    float _glowAlpha = 0;
    float _targetA = 0;
    bool _isMax = false;
    bool _isGlowEffect = false;
};

/// A muscle that also bends the body round it as it grows step by step.
class BodyMuscle final : public Muscle {
public:
    using Muscle::ChangeScale;
    bool ChangeScale(float value) override;

    /// Further field: `lstSkinneds`.
    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;

private:
    void BendMeshes();

    std::vector<engine::Ref<engine::MeshRenderer>> _lstSkinneds;
    float _initScale = 0;
};

} // namespace pumvale
