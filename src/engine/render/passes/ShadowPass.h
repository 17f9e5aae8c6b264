#pragma once

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Target.h"
#include "engine/render/passes/VertexStore.h"

#include <span>

namespace engine {

struct Lighting;

/// The sun's shadow map. What keeps still is drawn once into a map of its own, from which the places where things move are restored.
class ShadowPass {
public:
    ShadowPass();

    /// Makes sure that the map covers what `camera` sees of `scenery`. It moves seldom, as that means drawing everything again.
    /// Returns false when nothing there can take a shadow.
    bool Cover(const View& camera, const Bounds& scenery, const Lighting& lighting);
    /// The rest needs a `Cover` that returned true.
    const View& view() const { return _view; }
    void Draw(std::span<const DrawItem> casters);

    void BindMap() const { _map.BindTexture(); }
    /// To texture coordinates and depth.
    Mat4 WorldToMap() const;
    /// The width of a texel in the world.
    float texelSize() const;

private:
    struct Footprint {
        std::uint64_t bakeId;
        gl::Region region;
    };

    void MoveTo(const Bounds& needed);
    gl::Region RegionOf(const Bounds& bounds) const;
    gl::Region FindStaleRegion(std::span<const DrawItem> casters);
    void DrawCasters(std::span<const DrawItem> casters, bool resident, const gl::Region& region);

    gl::Program _program;
    gl::Target _stillMap;
    gl::Target _map;

    Quat _rotation = NO_ROTATION;
    /// What the map covers, along the sun's own axes.
    Bounds _box;
    /// Set by the first move.
    View _view{Mat4(1), Vec4(-FORWARD, 0), NO_ROTATION};
    bool _hasMoved = false;

    /// What is in the still map, by id.
    std::vector<Footprint> _footprints;
    std::vector<Footprint> _nextFootprints;
    gl::Region _movingRegion;
    std::vector<std::uint32_t> _indices;
};

} // namespace engine
