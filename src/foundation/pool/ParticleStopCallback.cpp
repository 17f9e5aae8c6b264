/*
 * Listens from waking on for the end of a particle system on this object or below it, then returns
 * the whole object to the shared pooler.
 */
#include "foundation/pool/ParticleStopCallback.h"

#include "engine/particles/ParticleSystem.h"
#include "foundation/pool/ObjectPooler.h"

namespace pumvale {

void ParticleStopCallback::Describe(engine::Fields& field) {
    field.Required("_fxTag", _fxTag);
}

void ParticleStopCallback::OnWake() {
    const engine::Ref particles = object().GetComponentInChildren<engine::ParticleSystem>();
    particles->onStopped += {this, &ParticleStopCallback::OnParticleSystemStopped};
}

void ParticleStopCallback::OnParticleSystemStopped() {
    // `_fxTag` must name a pool there, or this throws.
    ObjectPooler::inst()->PutBack2Pool(_fxTag, &object());
}

} // namespace pumvale
