#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace pumvale {

/// Draws the particles of the system on its object towards an end point as they age, so that they fly into a target.
class ParticleEndPosFixer final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objEnd;
    /// The end point when there is no `objEnd`.
    engine::Vec3 posEnd{0};
    /// Seconds for which a new particle is left alone.
    float timeDelay = 0;
    /// The pull, from 0 to 1, over the rest of its life.
    engine::Curve ani;

    void SetMaxParticlesCnt(int maxCnt);
    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;

private:
    void OnFixedUpdate() override;

    engine::Ref<engine::ParticleSystem> _tgtPs;
};

} // namespace pumvale
