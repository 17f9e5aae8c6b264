#pragma once

#include "core/tables/DecorateType.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
struct Material;
class Tween;
} // namespace engine

namespace pumvale {

/// A decoration of the room, which pops up when it is bought. Its object may start inactive.
class DecorateItem : public engine::Component {
public:
    DecorateType decorateType() const { return _decorateType; }

    /// Called once for each of its rows in the table, with whether that row was bought.
    virtual void Init(bool isShow);
    virtual void UnLockAnim();

    /// Fields: `decorateType`.
    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;

private:
    DecorateType _decorateType = DecorateType::Wardrobe;
    engine::Ref<engine::Tween> _tlAnm;
    engine::Vec3 _originScale{1};
};

/// The floor: each of its rows moves it on to the next material.
class GroundDecorate final : public DecorateItem {
public:
    void Init(bool isShow) override;
    void UnLockAnim() override;

    /// Further field: `materials`, the first of which is the plain floor's. They go to the first mesh at or below its object.
    void Describe(engine::Fields& field) override;

private:
    void NextMaterial();

    std::vector<std::shared_ptr<engine::Material>> _materials;
    int _idx = 0;
};

/// A decoration whose parts each pop up by themselves.
class DumbbellDecorate final : public DecorateItem {
public:
    void UnLockAnim() override;

    /// Further field: `objTf`, the parts, at unit scale.
    void Describe(engine::Fields& field) override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _objTf;
};

/// Stands for the ride's better looks, which the ride itself remembers.
class RidesDecorate final : public DecorateItem {
public:
    void Init(bool) override {}
    void UnLockAnim() override;
};

} // namespace pumvale
