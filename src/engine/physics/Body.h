#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Moves its object by a velocity at every fixed step, unless it is kinematic: moved by its owner.
class Body final : public Component {
public:
    Vec3 velocity{0};
    bool isKinematic = false;

    void Describe(Fields& field) override;

private:
    void OnFixedUpdate() override;
};

} // namespace engine
