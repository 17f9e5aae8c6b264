#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Tween;
}

// What the player's runner and the rivals do alike.
namespace pumvale {

/// A swimmer's start: the dive from the block, with a splash on the way, and the waves that it makes once in the water.
class PoolDive {
public:
    /// Fields: `waterFallTf`, where the splash is, and `fxWave`.
    void Describe(engine::Fields& field);
    /// Dives. In the water, `isCanMove` turns true and the waves show.
    void Start(engine::Component& swimmer, bool& isCanMove);
    /// Stops the dive, or the waves.
    void Stop();

private:
    engine::Ref<engine::SceneObject> _waterFallTf;
    engine::Ref<engine::SceneObject> _fxWave;
    engine::Ref<engine::Tween> _jump;
};

/// Brings `speed`, a member of `runner`, down to 0 beyond the finish line.
engine::Tween& RunOut(engine::Component& runner, float& speed);

} // namespace pumvale
