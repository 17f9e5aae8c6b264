#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/render/Painter.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct ParticleEffect;

struct Particle {
    /// In the world if the system simulates there, else in its object's space.
    Vec3 position{0};
    Vec3 velocity{0};
    float startLifetime = 1;
    float remainingLifetime = 1;
    float size = 1;
    /// Degrees, and degrees a second.
    float rotation = 0;
    float angularVelocity = 0;
    /// Turns a second about the upright axis.
    float flutter = 0;
    Color color;
    int tile = 0;

    /// From 0 at birth to 1.
    float age() const { return 1 - remainingLifetime / startLifetime; }
};

/// Emits, moves and paints the particles of one effect.
class ParticleSystem final : public Painter, public Instances<ParticleSystem> {
public:
    using Instances<ParticleSystem>::ForEachRunning;

    /// The frame loop's: advances every running system.
    static void UpdateAll();

    bool playOnEnable = true;
    /// Tints the particles emitted from now on.
    Color startColor;
    /// Raised when it has stopped emitting, and its particles and those of the systems below it are gone.
    Event<> onStopped;

    /// Starts from the beginning. These three reach the systems below this one too.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop();
    void Clear();
    /// Emitting, or with particles still alive.
    bool isPlaying() const { return _isPlaying; }

    /// The live particles, which code may move.
    std::span<Particle> particles() { return _particles; }
    int maxParticles() const;
    void SetMaxParticles(int count) { _maxParticles = count; }
    bool simulatesInWorld() const;
    /// Set it before there are particles.
    void SetSimulatesInWorld(bool inWorld) { _simulatesInWorld = inWorld; }

    void SetEffect(std::shared_ptr<const ParticleEffect> effect) { _effect = std::move(effect); }

    void Paint(Canvas& canvas, const View& view) override;
    void Describe(Fields& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart();
    void Advance(float seconds);
    void Move(float seconds);
    void Emit(float seconds);
    void Spawn(int count);
    static bool IsAnyPlayingBelow(const SceneObject& parent);
    float ObjectScale() const;

    std::shared_ptr<const ParticleEffect> _effect;
    std::vector<Particle> _particles;
    std::optional<int> _maxParticles;
    std::optional<bool> _simulatesInWorld;
    /// Seconds into the effect's duration; negative during its delay.
    float _time = 0;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;
    bool _isEmitting = false;
    bool _isPlaying = false;
};

} // namespace engine
