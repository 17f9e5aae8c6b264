/*
 * Reads particle effects from JSON and makes the random draws that each new particle needs.
 * `FromFile` parses the text, and `Describe` binds the fields and then checks the values on which
 * the simulation relies. `Range` and `Gradient` read their own compact notations and put them in
 * order, so that drawing and evaluating need not check again.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float SHORTEST_DURATION = 0.01f;
constexpr int MOST_TILES_ACROSS = 64;

/// An even draw from the directions within that angle of straight up.
Vec3 DirectionWithin(float degrees) {
    // Equal slices of height cover equal areas of a sphere, so an even draw of the height spreads
    // directions evenly; an even draw of the angle would crowd them around the top. At 90 degrees
    // the height runs from 0 to 1, at 180 from -1 to 1.
    const float height = Random::Range(std::cos(glm::radians(degrees)), 1.0f);
    const float turn = Random::Value() * glm::two_pi<float>();
    // Rounding could bring the difference just below 0, whose root is not a number.
    const float reach = std::sqrt(std::max(0.0f, 1 - height * height));
    return {std::cos(turn) * reach, height, std::sin(turn) * reach};
}

} // namespace

Range Range::Read(const DataReader& data) {
    // A single 3 becomes 3 to 3, and `[5, 2]` becomes 2 to 5.
    const Vec2 ends = data.json().IsNumber() ? Vec2(ReadAs<float>(data)) : ReadAs<Vec2>(data);
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

float Range::Draw() const {
    return min == max ? min : Random::Range(min, max);
}

Gradient Gradient::Read(const DataReader& data) {
    Gradient gradient;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const DataReader key = data.Element(i);
        if (key.size() != 2) key.Fail("expected [age, colour]");
        gradient._keys.emplace_back(ReadAs<float>(key.Element(0)), Color::Read(key.Element(1)));
    }
    // Stable, so that two keys at one age keep their order in the data and make a hard step: the
    // colour blends towards the first and goes on from the second.
    std::ranges::stable_sort(gradient._keys, {}, &std::pair<float, Color>::first);
    return gradient;
}

Color Gradient::Evaluate(float age) const {
    if (_keys.empty()) return {};
    // Finds the first key later than `age`, so the two keys blended below never share an age.
    // Before the first key and after the last, the nearest colour holds.
    const auto next = std::ranges::upper_bound(_keys, age, {}, &std::pair<float, Color>::first);
    if (next == _keys.begin()) return next->second;
    const auto& [since, color] = *std::prev(next);
    return next == _keys.end() ? color : Lerp(color, next->second, InverseLerp(since, next->first, age));
}

void ParticleEffect::Burst::Describe(Fields& field) {
    field("time", time);
    field.Required("count", count);
}

std::shared_ptr<ParticleEffect> ParticleEffect::FromFile(const std::filesystem::path& file) {
    return std::make_shared<ParticleEffect>(FromJsonText<ParticleEffect>(ReadFile(file), Resources::DisplayName(file)));
}

ParticleEffect::Launch ParticleEffect::DrawLaunch() const {
    const auto outwards = [&](Vec3 direction) { return Launch{direction * radius.Draw(), direction}; };
    const float turn = Random::Value() * glm::two_pi<float>();
    const Vec3 around(std::cos(turn), 0, std::sin(turn));
    switch (shape) {
    case Shape::sphere: return outwards(DirectionWithin(180));
    case Shape::hemisphere: return outwards(DirectionWithin(90));
    // Starts on a ring around the base, with a direction that does not depend on the place.
    case Shape::cone: return {around * radius.Draw(), DirectionWithin(angle)};
    case Shape::circle: return outwards(around);
    // The circle set upright, in the plane where z is 0.
    case Shape::disc: return outwards({around.x, around.z, 0});
    // Taking off a half centres the box on the object: a side of 2 runs from -1 to 1.
    case Shape::box: return {(Vec3{Random::Value(), Random::Value(), Random::Value()} - 0.5f) * box, UP};
    }
    return outwards(UP);
}

void ParticleEffect::Describe(Fields& field) {
    field("duration", duration);
    field("loop", loop);
    field("delay", delay);
    field("rate", rate);
    field("bursts", bursts);
    field("maxParticles", maxParticles);
    field("space", space);
    field("shape", shape);
    field("radius", radius);
    field("angle", angle);
    field("box", box);
    field("lifetime", lifetime);
    field("speed", speed);
    field("size", size);
    field("rotation", rotation);
    field("spin", spin);
    field("flutter", flutter);
    field("colors", colors);
    field("gravity", gravity);
    field("drag", drag);
    field("sizeOverLife", sizeOverLife);
    field("alphaOverLife", alphaOverLife);
    field("colorOverLife", colorOverLife);
    field("texture", texture);
    field("tiles", tiles);
    field("tileCycles", tileCycles);
    field("facing", facing);
    field("stretch", stretch);
    field("aspect", aspect);
    field("additive", additive);
    field("overlay", overlay);
    // `ParticleSystem::Emit` uses up a frame's time in runs of this length, so a looping effect of
    // length 0 would never let it finish.
    field.Check(duration >= SHORTEST_DURATION, "the duration is too short");
    // `Range::Read` has put the ends in order, so the lower one speaks for both.
    field.Check(lifetime.min > 0, "the lifetime must be above 0");
    field.Check(rate >= 0 && delay >= 0 && tileCycles >= 0, "rate, delay and tileCycles cannot be negative");
    // Painting divides by the tile counts, so neither may be 0.
    field.Check(tiles == glm::clamp(tiles, 1, MOST_TILES_ACROSS), "tiles must be from 1 to 64 each way");
    // A run does not include its end, so a burst at exactly `duration` would never go off.
    field.Check(std::ranges::all_of(bursts, [&](const Burst& burst) { return burst.time >= 0 && burst.time < duration; }),
                "a burst lies outside the duration");
}

} // namespace engine
