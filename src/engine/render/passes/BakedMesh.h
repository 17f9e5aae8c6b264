#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class MeshRenderer;

/// A vertex as GL gets it: placed in the world and coloured, so that any number of meshes can share a draw call.
struct WorldVertex {
    Vec3 position;
    Vec3 normal;
    /// How far it shines by itself, from 0 to 1.
    float glow;
    /// From the position to the outline.
    Vec3 hull;
    Vec2 uv;
    Rgba8 color;
};

/// Which triangles of a surface a pass wants.
enum class Faces { Front, Both, Outline };

inline Faces FacesOf(const Material& material) {
    return material.doubleSided ? Faces::Both : Faces::Front;
}

/// What is remembered of a baked surface in order to pick its triangles.
struct BakedSurface {
    static constexpr std::size_t CLUSTER_TRIANGLES = 64;

    const Surface* source = nullptr;
    /// Counted from the first vertex of its mesh.
    std::uint32_t firstVertex = 0;
    /// One for each triangle, positive on the side from which it is seen.
    std::vector<Vec4> planes;
    std::vector<Vec4> outlinePlanes;
    /// Around each run of triangles, which modelling leaves close together. Empty when the surface is invisible.
    std::vector<Bounds> clusters;

    /// Appends the indices of the triangles that `view` may see, for a mesh whose vertices begin at `base`.
    void Select(const View& view, Faces faces, std::uint32_t base, std::vector<std::uint32_t>& indices) const;
};

/// Turns a renderer's mesh into world vertices, and notices when those have gone stale.
class BakedMesh {
public:
    /// Compares the renderer with how it was at the last call.
    bool HasChanged(const MeshRenderer& renderer, float outlineScale);
    /// Takes a new `bakeId`, and returns how many vertices `Bake` will write.
    std::size_t BeginBake(const MeshRenderer& renderer);
    /// Writes the vertices of its visible surfaces, as `HasChanged` last saw them. Meshes can be baked on several threads at once,
    /// once `HasChanged` has brought their transforms up to date.
    void Bake(const MeshRenderer& renderer, std::span<WorldVertex> vertices);

    const std::vector<BakedSurface>& surfaces() const { return _surfaces; }
    const Bounds& bounds() const { return _bounds; }
    /// No two bakes, of any meshes, have the same.
    std::uint64_t bakeId() const { return _bakeId; }

    /// The vertex store's notes.
    struct {
        std::uint32_t firstVertex = 0;
        /// The filling of the resident buffer that holds it; 0 for none.
        int residency = 0;
        /// Drawn frames for which it must yet keep still to become resident.
        int framesToSettle = 0;
    } stored;

private:
    /// All of a material that goes into the vertices or into the shadow map.
    struct Look {
        Color color;
        Shading shading;
        float outline;
        bool castShadow;
        bool transparent;

        bool operator==(const Look&) const = default;
    };

    std::vector<BakedSurface> _surfaces;
    Bounds _bounds;
    std::uint64_t _bakeId = 0;

    std::uint32_t _placeVersion = 0;
    Color _glow;
    std::vector<float> _shapeWeights;
    std::vector<Look> _looks;
};

} // namespace engine
