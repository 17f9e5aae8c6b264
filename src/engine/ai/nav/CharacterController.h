#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Moves a steered character, and keeps it on the `NavMesh`: it slides along walls, and steps aside when something is built on it.
class CharacterController final : public Component {
public:
    void Move(Vec3 offset);

private:
    void OnUpdate() override;

    int _meshVersion = 0;
};

} // namespace engine
