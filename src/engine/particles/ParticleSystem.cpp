/*
 * Simulates particles and paints them as sprites. `UpdateAll` advances each playing system by the
 * frame's time: old particles move, new ones are emitted, and the end is reported once nothing is
 * left here or in the systems below. `_isEmitting` tells whether new particles come and
 * `_isPlaying` whether the system still advances, so a stopped system runs on until its last
 * particle has gone. Positions are in world or object space as `simulatesInWorld` says, and
 * `Spawn`, `Move` and `Paint` must all follow the same choice.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Canvas.h"
#include "engine/render/SoftDot.h"

#include <algorithm>

namespace engine {

namespace {

using Facing = ParticleEffect::Facing;

float Multiplier(const Curve& curve, float age) {
    return curve.empty() ? 1 : curve.Evaluate(age);
}

/// The unit steps from a particle's centre to its right and its top edge.
std::pair<Vec3, Vec3> AxesOf(const Particle& particle, Facing facing, Vec3 worldVelocity, const View& view) {
    const Vec3 right = facing == Facing::ground ? RIGHT : view.rotation() * RIGHT;
    const Vec3 up = facing == Facing::ground ? FORWARD : view.rotation() * UP;
    // The angle is measured from the view's up towards its right. A particle flying to the right
    // gets 90 degrees, which turns its top edge to the right, along its flight.
    const float angle = facing == Facing::velocity ? std::atan2(glm::dot(worldVelocity, right), glm::dot(worldVelocity, up))
                                                   : glm::radians(particle.rotation);
    return {right * std::cos(angle) - up * std::sin(angle), right * std::sin(angle) + up * std::cos(angle)};
}

Rect TileOf(const Particle& particle, const ParticleEffect& effect) {
    const int count = effect.tiles.x * effect.tiles.y;
    // Counts on from the particle's own first tile and wraps around: of 4 tiles, starting at 3 and
    // halfway through a cycle, it shows (3 + 2) % 4 = 1.
    const int tile = (particle.tile + static_cast<int>(glm::fract(particle.age() * effect.tileCycles) * static_cast<float>(count))) % count;
    const Vec2 size = 1.0f / Vec2(effect.tiles);
    // Tiles are numbered row by row: in a 4 by 2 sheet, tile 5 is in column 1 of row 1, with its
    // corner at (0.25, 0.5).
    const Vec2 corner = Vec2(tile % effect.tiles.x, tile / effect.tiles.x) * size;
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace

void ParticleSystem::UpdateAll() {
    ForEachRunning([](ParticleSystem& system) {
        if (system._isPlaying) system.Advance(Time::delta());
    });
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) system->_isEmitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) system->_particles.clear();
}

int ParticleSystem::maxParticles() const {
    // A value set on this system wins over the effect's. With neither, the limit is 0 and nothing
    // spawns.
    return _maxParticles.value_or(_effect ? _effect->maxParticles : 0);
}

bool ParticleSystem::simulatesInWorld() const {
    return _simulatesInWorld.value_or(_effect && _effect->space == ParticleEffect::Space::world);
}

void ParticleSystem::Paint(Canvas& canvas, const View& view) {
    if (!_effect || _particles.empty()) return;
    const ParticleEffect& effect = *_effect;
    const Brush brush{.texture = effect.texture ? effect.texture.get() : &SoftDot(), .overlay = effect.overlay};
    const Mat4 toWorld = simulatesInWorld() ? Mat4(1) : transform().worldMatrix();
    const float scale = ObjectScale();

    for (const Particle& particle : _particles) {
        const float age = particle.age();
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        // The 0 keeps the object's position out of the velocity.
        const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
        Vec2 half = Vec2(effect.aspect, 1) * (particle.size * scale * Multiplier(effect.sizeOverLife, age) / 2);
        // The cosine takes the width through 0 to its negative, where the sprite is mirrored, so
        // it seems to spin about its upright axis.
        half.x *= std::cos(particle.flutter * age * particle.startLifetime * glm::two_pi<float>());
        // At speed 10 a stretch of 0.05 adds 0.5 to the length, half of it on each side.
        if (effect.facing == Facing::velocity) half.y += glm::length(velocity) * effect.stretch / 2;
        // Half the diagonal reaches the corners however the sprite is turned.
        if (!view.Sees(Bounds::Around(center, Vec3(glm::length(half))))) continue;

        const Color color = particle.color * effect.colorOverLife.Evaluate(age);
        Rgba8 tint = Premultiplied(color.WithAlpha(color.a * Multiplier(effect.alphaOverLife, age)));
        // With premultiplied colours, an alpha of 0 adds the light without dimming what lies
        // behind. The fade is already in the colour by then.
        if (effect.additive) tint.a = 0;
        const auto [right, up] = AxesOf(particle, effect.facing, velocity, view);
        canvas.AddSprite(brush, center, right * half.x, up * half.y, tint, TileOf(particle, effect));
    }
}

void ParticleSystem::Describe(Fields& field) {
    field("effect", _effect);
    field("playOnEnable", playOnEnable);
    field("color", startColor);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    // Being disabled ends everything at once and does not raise `onStopped`.
    _particles.clear();
    _isEmitting = false;
    _isPlaying = false;
}

void ParticleSystem::Restart() {
    // A delay is a start before 0: with 0.5 the clock begins at -0.5. Particles still alive from
    // an earlier run are kept.
    _time = _effect ? -_effect->delay : 0;
    _owed = 0;
    _isEmitting = _effect != nullptr;
    // Set even without an effect, so that a bare parent can report the end of the systems below
    // it.
    _isPlaying = true;
}

void ParticleSystem::Advance(float seconds) {
    if (_effect) {
        // Moving comes first, so that new particles are not aged by the frame in which they
        // appear.
        Move(seconds);
        Emit(seconds);
    }
    if (_isEmitting || !_particles.empty() || IsAnyPlayingBelow(object())) return;
    // Cleared before the handlers run, so that one which calls `Play` is not undone.
    _isPlaying = false;
    Guarded("A particle system's end", onStopped);
}

void ParticleSystem::Move(float seconds) {
    // In world space the pull grows with the object's scale. In object space the world's down is
    // turned into the object's axes, and the scale comes in when painting.
    const Vec3 down = simulatesInWorld() ? -UP * ObjectScale() : glm::conjugate(transform().rotation()) * -UP;
    const Vec3 fall = down * _effect->gravity * seconds;
    // Exponential, so the slowing does not depend on how the time is cut into frames: a drag of 1
    // keeps about 37% of the speed after one second.
    const float kept = std::exp(-_effect->drag * seconds);
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.angularVelocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::Emit(float seconds) {
    // Each pass goes no further than the end of one run. With a looping duration of 1, a clock at
    // 0.9 and a frame of 0.3, the first pass takes 0.1 and the second starts again at 0 with 0.2.
    while (_isEmitting && seconds > 0) {
        const bool reachesEnd = _time + seconds >= _effect->duration;
        const float until = reachesEnd ? _effect->duration : _time + seconds;
        // The start of the span counts and its end does not, so a burst on the border between two
        // frames goes off once.
        for (const ParticleEffect::Burst& burst : _effect->bursts)
            if (_time <= burst.time && burst.time < until) Spawn(burst.count);

        // Time before 0 is the delay and earns nothing: from -0.1 to 0.2 at a rate of 10, two
        // particles are owed.
        _owed += _effect->rate * std::max(0.0f, until - std::max(_time, 0.0f));
        // Capped before the cast, as a huge rate could exceed what an `int` holds.
        Spawn(static_cast<int>(std::min(_owed, static_cast<float>(maxParticles()))));
        // The fraction carries over: a rate of 10 with frames of 0.05 s gives one particle every
        // second frame. Whole ones above the cap are dropped.
        _owed = glm::fract(_owed);

        seconds = reachesEnd ? seconds - (until - _time) : 0;
        // The next run starts at 0, so the delay applies only once after `Restart`.
        _time = reachesEnd ? 0 : until;
        _isEmitting = !reachesEnd || _effect->loop;
    }
}

void ParticleSystem::Spawn(int count) {
    const ParticleEffect& effect = *_effect;
    // At the limit the rest of the count is dropped, not put off.
    for (; count > 0 && std::ssize(_particles) < maxParticles(); --count) {
        const auto [position, direction] = effect.DrawLaunch();
        // In world space the object's placement is applied once, at birth, so particles stay
        // behind when it moves on.
        const Mat4 toSimulation = simulatesInWorld() ? transform().worldMatrix() : Mat4(1);
        const float lifetime = effect.lifetime.Draw();
        const Color color = effect.colors.empty() ? Color{} : effect.colors[Random::Range(0, static_cast<int>(effect.colors.size()))];
        _particles.push_back({.position = toSimulation * Vec4(position, 1),
                              .velocity = toSimulation * Vec4(direction * effect.speed.Draw(), 0),
                              .startLifetime = lifetime,
                              .remainingLifetime = lifetime,
                              .size = effect.size.Draw(),
                              .rotation = effect.rotation.Draw(),
                              .angularVelocity = effect.spin.Draw(),
                              .flutter = effect.flutter.Draw(),
                              .color = color * startColor,
                              .tile = Random::Range(0, effect.tiles.x * effect.tiles.y)});
    }
}

// Searches all levels, also through children that have no system themselves.
bool ParticleSystem::IsAnyPlayingBelow(const SceneObject& parent) {
    return std::ranges::any_of(parent.children(), [](const SceneObject* child) {
        const auto* system = child->GetComponent<ParticleSystem>();
        return (system && system->isRunning() && system->_isPlaying) || IsAnyPlayingBelow(*child);
    });
}

float ParticleSystem::ObjectScale() const {
    // The matrix's second column is where the object's up axis ends up, so its length is the scale
    // along that axis; it stands for the scale as a whole.
    return glm::length(Vec3(transform().worldMatrix()[1]));
}

} // namespace engine
