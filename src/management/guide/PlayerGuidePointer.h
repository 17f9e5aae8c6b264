#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

/// Stays at the player's feet and turns towards a target that is out of sight. Fields: `objArrow` (a child, along +z), `minShowDir`.
class PlayerGuidePointer final : public engine::Component {
public:
    void Guide2Pos(engine::Vec3 position);
    engine::Vec3 posTarget() const { return _posTarget; }

    void Describe(engine::Fields& field) override;

private:
    void OnLateUpdate() override;

    engine::Ref<engine::SceneObject> _objArrow;
    float _minShowDir = 4;
    engine::Vec3 _posTarget{0};
};

} // namespace pumvale
