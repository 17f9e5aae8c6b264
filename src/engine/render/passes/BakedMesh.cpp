/*
 * Turns a renderer's mesh into coloured vertices in world space, and later picks the triangles
 * that a view needs. HasChanged records the renderer's state, BeginBake counts the vertices, and
 * Bake fills a span of that size surface by surface: paint, shapes, placing, measuring. Measuring
 * leaves a plane for each triangle and a box for each run of them, which Select tests without
 * reading the vertices again. HasChanged must come before Bake, which takes its outline widths
 * from what HasChanged stored.
 */
#include "engine/render/passes/BakedMesh.h"

#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <span>

namespace engine {

namespace {

// Keeps divisors above zero, yet is too small to alter an ordinary sum.
constexpr float TINY = 1e-30f;

template <class T>
bool Replace(T& remembered, const T& present) {
    if (remembered == present) return false;
    remembered = present;
    return true;
}

/// A matrix with its counterpart for normals, which muscles need, being scaled unevenly.
struct Placement {
    // Zero, not identity, because Blend starts from an empty Placement and adds to it.
    Mat4 points{0};
    Mat4 normals{0};

    Placement() = default;
    explicit Placement(const Mat4& matrix) : points(matrix) {
        const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
        // The cofactors point normals the way the inverse transpose does, without dividing by the
        // determinant, so a matrix flattened along an axis works too. A scale of (2, 1, 1) gives
        // the diagonal (1, 2, 2), divided by its sum of 5: normals lean away from the stretched
        // axis. The division stops large joints from outweighing small ones in Blend, and the sign
        // undoes the flip that a mirroring matrix brings in.
        const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
        const float size = glm::length(cofactors[0]) + glm::length(cofactors[1]) + glm::length(cofactors[2]) + TINY;
        normals = Mat4(cofactors * ((IsMirrored() ? -1 : 1) / size));
    }

    bool IsMirrored() const { return glm::determinant(glm::mat3(points)) < 0; }
    Vec3 Point(Vec3 p) const { return points[0] * p.x + points[1] * p.y + points[2] * p.z + points[3]; }

    /// Keeps its length.
    Vec3 Normal(Vec3 n) const {
        const Vec3 turned = normals[0] * n.x + normals[1] * n.y + normals[2] * n.z;
        // Restores the length of `n`, which matters for hulls, whose length carries the vertex's
        // share of the outline. A zero vector stays zero.
        return turned * std::sqrt(glm::dot(n, n) / (glm::dot(turned, turned) + TINY));
    }
};

// Relies on weights that fall and sum to 1, as ToInfluence leaves them; the first zero ends the
// sum.
Placement Blend(std::span<const Placement> joints, const Surface::Influence& influence) {
    Placement blend;
    for (int i = 0; i < 4 && influence.weights[i] > 0; ++i) {
        blend.points += joints[influence.joints[i]].points * influence.weights[i];
        blend.normals += joints[influence.joints[i]].normals * influence.weights[i];
    }
    return blend;
}

// For an opaque material the vertex's alpha says how far the material's colour applies: at 0 the
// vertex keeps its own colour, at 1 the two are multiplied, and the result is opaque. For a
// transparent one all four channels are multiplied. The glow is mixed in before the colour is
// multiplied by alpha, so it fades along with the surface.
Rgba8 Tint(Rgba8 own, const Material& material, Color glow) {
    Vec4 color = Vec4(own) / 255.0f;
    color =
        material.transparent ? color * material.color.vec() : Vec4(Vec3(color) * glm::mix(Vec3(1), Vec3(material.color.vec()), color.a), 1);
    const Vec3 glowing = glm::mix(Vec3(color), Vec3(glow.vec()), glow.a);
    return glm::clamp(Vec4(glowing * color.a, color.a), 0.0f, 1.0f) * 255.0f + 0.5f;
}

void Paint(const Surface& surface, const Material& material, Color glow, std::span<WorldVertex> vertices) {
    const float shine = material.shading == Shading::unlit ? 1 : glow.a;
    // Neighbours mostly share their colour.
    Rgba8 own(0);
    // Has to match the starting value of `own`, or a first vertex of colour 0 would get the wrong
    // tint.
    Rgba8 tinted = Tint(own, material, glow);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Surface::Vertex& vertex = surface.vertices[i];
        if (Replace(own, vertex.color)) tinted = Tint(own, material, glow);
        vertices[i] = {vertex.position, vertex.normal, shine, vertex.hull, vertex.uv, tinted};
    }
}

/// Whether a surface shows at all.
bool IsSeen(const Material& material) {
    // BeginBake and Bake must both decide by this test, or the vertex count would not fit what is
    // written.
    return !material.transparent || material.color.a > 0;
}

// Must run before Place, as the shifts are in the mesh's own axes. Shapes without a weight, and
// weights of zero or less, have no effect.
void ApplyShapes(const Surface& surface, std::span<const float> weights, std::span<WorldVertex> vertices) {
    for (std::size_t shape = 0; shape < std::min(surface.shapes.size(), weights.size()); ++shape) {
        const float weight = weights[shape] / 100;
        if (weight <= 0) continue;
        for (const Surface::Shift& shift : surface.shapes[shape]) {
            WorldVertex& vertex = vertices[shift.vertex];
            vertex.position += shift.position * weight;
            vertex.normal += shift.normal * weight;
            // The shift is scaled by the hull's original length, so a vertex without an outline
            // stays without one, and a thin outline stays thin.
            vertex.hull += shift.normal * (weight * glm::length(surface.vertices[shift.vertex].hull));
        }
    }
}

void Place(WorldVertex& vertex, const Placement& placement, float outline) {
    vertex.position = placement.Point(vertex.position);
    vertex.normal = placement.Normal(vertex.normal);
    // The hull becomes an offset in world units, whatever the scale of the object: a length of 0.5
    // with an outline of 0.02 gives 0.01.
    if (outline > 0) vertex.hull = placement.Normal(vertex.hull) * outline;
}

/// Positive on the side from which the corners run anticlockwise.
Vec4 PlaneThrough(Vec3 a, Vec3 b, Vec3 c) {
    // With the point's fourth coordinate set to 1, the dot product with this plane is its distance
    // times twice the triangle's area. Only the sign is used, so nothing is normalised.
    const Vec3 normal = glm::cross(c - a, b - a);
    return {normal, -glm::dot(normal, a)};
}

void Measure(std::span<const WorldVertex> vertices, float outline, bool isMirrored, BakedSurface& baked) {
    const std::vector<std::uint32_t>& indices = baked.source->indices;
    const std::size_t count = indices.size() / 3;
    // A mirroring matrix reverses the winding, so the planes are negated to keep their positive
    // side in front.
    const float side = isMirrored ? -1 : 1;
    baked.planes.resize(count);
    baked.outlinePlanes.resize(outline > 0 ? count : 0);

    // 150 triangles make clusters of 64, 64 and 22. Select steps through the planes in the same
    // way, so cluster and triangle numbers must stay in step.
    for (std::size_t first = 0; first < count; first += BakedSurface::CLUSTER_TRIANGLES) {
        Bounds cluster;
        for (std::size_t i = first; i < std::min(first + BakedSurface::CLUSTER_TRIANGLES, count); ++i) {
            const WorldVertex &a = vertices[indices[i * 3]], &b = vertices[indices[i * 3 + 1]], &c = vertices[indices[i * 3 + 2]];
            cluster.Add(
                Bounds{glm::min(a.position, glm::min(b.position, c.position)), glm::max(a.position, glm::max(b.position, c.position))});
            baked.planes[i] = PlaneThrough(a.position, b.position, c.position) * side;
            if (outline <= 0) continue;
            const bool isInked = a.hull != Vec3(0) || b.hull != Vec3(0) || c.hull != Vec3(0);
            // The sign is opposite to that of the surface, so the shell is drawn where it faces
            // away from the eye. Without ink at any corner the plane is zero, and its dot product
            // is never above 0, so Select drops the triangle.
            baked.outlinePlanes[i] =
                isInked ? PlaneThrough(a.position + a.hull, b.position + b.hull, c.position + c.hull) * -side : Vec4(0);
        }
        // Widened so that culling a cluster takes the outline shell into account as well.
        baked.clusters.push_back({cluster.min - outline, cluster.max + outline});
    }
}

} // namespace

void BakedSurface::Select(const View& view, Faces faces, std::uint32_t base, std::vector<std::uint32_t>& indices) const {
    const std::vector<Vec4>& facing = faces == Faces::Outline ? outlinePlanes : planes;
    const Vec4 eye = view.eye();
    // An index counts from the start of the shared vertices: base 1000, first vertex 200 and index
    // 5 give 1205.
    base += firstVertex;
    // The second condition ends the loop at once when an outline is asked of a surface that has
    // none, although its clusters exist.
    for (std::size_t cluster = 0, first = 0; cluster < clusters.size() && first < facing.size(); ++cluster, first += CLUSTER_TRIANGLES) {
        if (!view.Sees(clusters[cluster])) continue;
        // Every triangle is written, and kept only if wanted: a branch here would be mispredicted half the time.
        std::array<std::uint32_t, CLUSTER_TRIANGLES * 3> kept;
        std::size_t count = 0;
        for (std::size_t i = first; i < std::min(first + CLUSTER_TRIANGLES, facing.size()); ++i) {
            for (std::size_t corner = 0; corner < 3; ++corner) kept[count + corner] = base + source->indices[i * 3 + corner];
            // A rejected triangle adds 0, so the next one overwrites its three slots. Both skips
            // the plane test, but not the test of the cluster.
            count += 3 * static_cast<std::size_t>(faces == Faces::Both || glm::dot(facing[i], eye) > 0);
        }
        indices.insert(indices.end(), kept.data(), kept.data() + count);
    }
}

bool BakedMesh::HasChanged(const MeshRenderer& renderer, float outlineScale) {
    // Adding up the versions reveals any movement as long as they only count upwards.
    std::uint32_t placeVersion = renderer.transform().worldVersion();
    for (const MeshRenderer::Joint& joint : renderer.joints()) placeVersion += joint.transform ? joint.transform->worldVersion() : 0;

    bool changed = Replace(_placeVersion, placeVersion);
    // Joined with |= and not ||, so that each Replace runs and stores its value even after a
    // change has been found.
    changed |= Replace(_glow, renderer.glow);
    changed |= Replace(_shapeWeights, renderer.shapeWeights());
    _looks.resize(renderer.materialCount());
    for (int slot = 0; slot < renderer.materialCount(); ++slot) {
        const Material& material = *renderer.material(slot);
        changed |= Replace(_looks[slot],
                           {material.color, material.shading, material.outline * outlineScale, material.castShadow, material.transparent});
    }
    return changed;
}

std::size_t BakedMesh::BeginBake(const MeshRenderer& renderer) {
    static std::uint64_t bakeCount = 0;
    // The counter is a plain static, so calls must not overlap, unlike those of Bake. The first id
    // is 1, and 0 means never baked.
    _bakeId = ++bakeCount;
    std::size_t count = 0;
    for (int slot = 0; slot < std::ssize(renderer.mesh()->surfaces); ++slot)
        if (IsSeen(*renderer.material(slot))) count += renderer.mesh()->surfaces[slot].vertices.size();
    return count;
}

void BakedMesh::Bake(const MeshRenderer& renderer, std::span<WorldVertex> vertices) {
    // Kept between calls so that its memory is reused, with one for each thread because bakes may
    // run side by side.
    thread_local std::vector<Placement> joints;
    _bounds = {};

    const Placement rigid(renderer.transform().worldMatrix());
    joints.clear();
    // A joint without a transform follows the renderer itself.
    for (const auto& [transform, inverseBind] : renderer.joints())
        joints.push_back(transform ? Placement(transform->worldMatrix() * inverseBind) : rigid);

    std::size_t filled = 0;
    _surfaces.resize(renderer.mesh()->surfaces.size());
    for (int slot = 0; slot < std::ssize(_surfaces); ++slot) {
        const Surface& surface = renderer.mesh()->surfaces[slot];
        const Material& material = *renderer.material(slot);
        BakedSurface& baked = _surfaces[slot];
        baked.source = &surface;
        // Invisible surfaces take no room: with 100, 50 and 30 vertices and the second invisible,
        // the surfaces start at 0, 100 and 100.
        baked.firstVertex = static_cast<std::uint32_t>(filled);
        // Without clusters Select finds nothing, even if planes remain from an earlier bake when
        // the surface was visible.
        baked.clusters.clear();
        if (!IsSeen(material)) continue;

        const std::span own = vertices.subspan(filled, surface.vertices.size());
        filled += own.size();
        Paint(surface, material, renderer.glow, own);
        ApplyShapes(surface, renderer.shapeWeights(), own);

        const float outline = material.transparent ? 0 : _looks[slot].outline;
        const bool isSkinned = !joints.empty() && !surface.influences.empty();
        // The influences are sorted, so a second weight of zero leaves the first joint with all of
        // it, and its matrix can be used without blending.
        for (std::size_t i = 0; i < own.size(); ++i) {
            if (!isSkinned)
                Place(own[i], rigid, outline);
            else if (const Surface::Influence& influence = surface.influences[i]; influence.weights[1] <= 0)
                Place(own[i], joints[influence.joints[0]], outline);
            else
                Place(own[i], Blend(joints, influence), outline);
        }
        Measure(own, outline, rigid.IsMirrored(), baked);
        for (const Bounds& cluster : baked.clusters) _bounds.Add(cluster);
    }
}

} // namespace engine
