/*
 * Pulls particles towards an end point at each fixed step, following a curve over their age, with
 * positions and end point both in world space.
 */
#include "core/effects/ParticleEndPosFixer.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace pumvale {

void ParticleEndPosFixer::Describe(engine::Fields& field) {
    field("objEnd", objEnd);
    field("posEnd", posEnd);
    field("timeDelay", timeDelay);
    field("ani", ani);
}

void ParticleEndPosFixer::OnWake() {
    _tgtPs = GetComponent<engine::ParticleSystem>();
    _tgtPs->SetSimulatesInWorld(true);
}

void ParticleEndPosFixer::SetMaxParticlesCnt(int maxCnt) {
    _tgtPs->SetMaxParticles(maxCnt);
}

void ParticleEndPosFixer::OnFixedUpdate() {
    if (!_tgtPs->isPlaying()) return;
    const engine::Vec3 end = objEnd ? objEnd->position() : posEnd;

    for (engine::Particle& particle : _tgtPs->particles()) {
        const float flight = particle.startLifetime - timeDelay;
        if (flight <= 0) continue;
        // Adding the step back gives the age at the previous step; zero or less means the delay
        // was still running then.
        const float ageBefore = 1 - (particle.remainingLifetime + engine::Time::FIXED_DELTA) / flight;
        if (ageBefore <= 0) continue;

        // Undoing the last step's pull and applying this one's comes to scaling the way that is left.
        const float leftBefore = 1 - ani.Evaluate(ageBefore);
        const float leftNow = 1 - engine::Clamp01(ani.Evaluate(1 - particle.remainingLifetime / flight));
        // With 0.5 of the way left before and 0.4 now, the distance shrinks to 0.8 of itself.
        // Nothing left before means a snap to the end, which avoids dividing by zero.
        particle.position = leftBefore > 0 ? end + (particle.position - end) * (leftNow / leftBefore) : end;
        particle.angularVelocity = 0;
    }
}

} // namespace pumvale
