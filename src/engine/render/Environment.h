#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instances.h"

namespace engine {

/// A place's sun and fog.
struct Lighting {
    /// The direction towards the sun.
    Vec3 sun{0.2f, 0.85f, 0.72f};
    /// How far from the camera shadows reach; 0 for none.
    float shadowDistance = 120;

    bool fog = false;
    Color fogColor{0.82f, 0.94f, 1};
    float fogStart = 80;
    float fogEnd = 250;
};

/// Lights the scene for as long as it is the one enabled last.
class Environment final : public Component, public Instances<Environment>, public Lighting {
public:
    /// The lighting in force, which may be changed; a default one when no environment is running.
    static Lighting& Current();

    void Describe(Fields& field) override;

protected:
    void OnEnable() override;

private:
    int _enableOrder = 0;
};

} // namespace engine
