#pragma once

#include "engine/scene/Component.h"

namespace engine {

class NavMesh;

/// Moves a steered character, and keeps it on the `NavMesh`: it slides along walls, and steps aside when something is built on it.
/// Agents walk round it, but are never in its way.
class CharacterController final : public Component {
public:
    float radius = 0.7f;

    void Move(Vec3 offset);
    void Describe(Fields& field) override;

protected:
    void OnDisable() override { LeaveCrowd(); }

private:
    void OnUpdate() override;
    void LeaveCrowd();

    Ref<NavMesh> _mesh;
    int _meshVersion = 0;
    /// Its place in the crowd, or -1.
    int _index = -1;
};

} // namespace engine
