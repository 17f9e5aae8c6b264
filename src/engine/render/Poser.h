#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Instances.h"

namespace engine {

/// A component that puts off moving its objects until they are about to be drawn.
class Poser : public Component, public Instances<Poser> {
public:
    /// How far from its object's origin, in that object's units, the moved parts can get.
    float reach = 8;

    virtual void Pose() = 0;
};

} // namespace engine
