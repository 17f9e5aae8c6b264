/*
 * Turns a glTF mesh into a Mesh with one Surface for each primitive, checking sizes and indices on
 * the way so that later code can index without tests. ReadMesh calls ReadSurface, which reads the
 * positions first, since their number is the length that the other attributes must have. Normals
 * have to be finished before the hulls are summed from them. Positions, normals and shape shifts
 * all pass through ToWorldAxes, whose mirrored x also turns the winding of the triangles round.
 */
#include "engine/render/gltf/MeshReader.h"

#include "engine/render/gltf/Accessors.h"

#include <fmt/core.h>
#include <glm/gtc/color_space.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <numeric>
#include <tuple>

namespace engine::gltf {

namespace {

using Attributes = std::map<std::string, int>;

/// Empty when the attribute is absent.
std::vector<Vec4> ReadAttribute(const tinygltf::Model& file, const Attributes& attributes, const std::string& name, std::size_t count) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return {};
    return Within(name, [&] {
        std::vector<Vec4> values = ReadAccessor(file, found->second);
        // The callers index every attribute by vertex number, so a list of another length is
        // refused here, not padded or cut.
        if (values.size() != count) throw DataError(fmt::format("has {} values for {} vertices", values.size(), count));
        return values;
    });
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor, std::size_t vertexCount) {
    std::vector<std::uint32_t> indices;
    // A primitive without indices uses its vertices in order, three to a triangle: six vertices
    // give 0 to 5.
    if (accessor < 0) {
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0u);
    } else {
        for (const Vec4& index : ReadAccessor(file, accessor)) {
            if (index.x < 0 || index.x >= static_cast<float>(vertexCount)) throw DataError(fmt::format("there is no vertex {}", index.x));
            indices.push_back(static_cast<std::uint32_t>(index.x));
        }
    }
    if (indices.size() % 3 != 0) throw DataError("the last triangle is incomplete");
    return indices;
}

// Sorts the four joints by falling weight and scales the weights to a sum of 1. Weights (1, 3, 0,
// 0) become (0.75, 0.25, 0, 0), with the two joints swapped to match. The order is relied on when
// baking: Blend stops at the first weight of zero, and a second weight of zero means that one
// joint does all the work.
Surface::Influence ToInfluence(Vec4 joints, Vec4 weights) {
    std::array order{0, 1, 2, 3};
    std::ranges::sort(order, std::greater(), [&](int i) { return weights[i]; });
    const float total = weights.x + weights.y + weights.z + weights.w;
    Surface::Influence influence{.weights = {1, 0, 0, 0}};
    // When the weights sum to zero the loop never runs. That avoids dividing by zero and leaves
    // the whole weight on the first slot.
    for (int i = 0; i < 4 && total > 0; ++i) {
        influence.joints[i] = static_cast<std::uint16_t>(glm::clamp(joints[order[i]], 0.0f, 65535.0f));
        influence.weights[i] = weights[order[i]] / total;
    }
    return influence;
}

std::vector<Surface::Shift> ReadShape(const tinygltf::Model& file, const Attributes& target, std::size_t count) {
    auto positions = ReadAttribute(file, target, "POSITION", count);
    auto normals = ReadAttribute(file, target, "NORMAL", count);
    // A target may move only positions or only normals; the absent list counts as no movement.
    positions.resize(count, Vec4(0));
    normals.resize(count, Vec4(0));

    constexpr float NEGLIGIBLE = 1e-4f;
    std::vector<Surface::Shift> shifts;
    for (std::uint32_t i = 0; i < count; ++i) {
        const Surface::Shift shift{i, ToWorldAxes(positions[i]), ToWorldAxes(normals[i])};
        // Keeps just the vertices that the shape really moves. Each shift carries its vertex
        // number, so the list can be much shorter than the vertex list.
        if (glm::length(shift.position) + glm::length(shift.normal) > NEGLIGIBLE) shifts.push_back(shift);
    }
    return shifts;
}

/// Gives the vertices at one position the same hull direction, or the outline would crack open along hard edges.
void WeldHull(std::vector<Surface::Vertex>& vertices) {
    const auto place = [&](std::size_t i) { return std::tuple(vertices[i].position.x, vertices[i].position.y, vertices[i].position.z); };
    std::vector<std::size_t> order(vertices.size());
    std::iota(order.begin(), order.end(), 0u);
    // Sorting by position puts equal positions next to each other, so each group below is one
    // unbroken run. Only exactly equal coordinates count as the same place.
    std::ranges::sort(order, {}, place);

    for (auto first = order.begin(); first != order.end();) {
        const auto last = std::find_if(first, order.end(), [&](std::size_t i) { return place(i) != place(*first); });
        // At a cube's corner the normals (1, 0, 0), (0, 1, 0) and (0, 0, 1) sum to (1, 1, 1), and
        // all three vertices get the hull (0.58, 0.58, 0.58).
        const Vec3 sum = std::accumulate(first, last, Vec3(0), [&](Vec3 total, std::size_t i) { return total + vertices[i].normal; });
        for (; first != last; ++first) vertices[*first].hull = Normalized(sum);
    }
}

// Sums the normals of the triangles around each vertex. The cross products are left unnormalised,
// so a larger triangle counts for more. The normals must be zero beforehand.
void ComputeNormals(Surface& surface) {
    for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) -> Surface::Vertex& { return surface.vertices[surface.indices[i + n]]; };
        // The third corner comes before the second because mirroring x has reversed the winding.
        // The file's (0, 0, 0), (1, 0, 0), (0, 1, 0) faces +z; here its second corner is (-1, 0,
        // 0), and this order still gives +z.
        const Vec3 normal = glm::cross(corner(2).position - corner(0).position, corner(1).position - corner(0).position);
        for (std::size_t n = 0; n < 3; ++n) corner(n).normal += normal;
    }
    for (Surface::Vertex& vertex : surface.vertices) vertex.normal = Normalized(vertex.normal);
}

Surface ReadSurface(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw DataError("only triangles can be drawn");
    if (!primitive.attributes.contains("POSITION")) throw DataError("has no POSITION");
    const auto positions = Within("POSITION", [&] { return ReadAccessor(file, primitive.attributes.at("POSITION")); });
    const std::size_t count = positions.size();
    const auto read = [&](const std::string& name) { return ReadAttribute(file, primitive.attributes, name, count); };
    const auto normals = read("NORMAL");
    const auto uvs = read("TEXCOORD_0");
    const auto colors = read("COLOR_0");
    const auto outlines = read("_OUTLINE");
    const auto joints = read("JOINTS_0");
    const auto weights = read("WEIGHTS_0");

    Surface surface;
    surface.indices = Within("indices", [&] { return ReadIndices(file, primitive.indices, count); });
    surface.vertices.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        Surface::Vertex& vertex = surface.vertices[i];
        vertex.position = ToWorldAxes(positions[i]);
        if (!normals.empty()) vertex.normal = ToWorldAxes(normals[i]);
        if (!uvs.empty()) vertex.uv = uvs[i];
        // The half rounds to the nearest byte, as the conversion cuts off the fraction: 1.0
        // becomes 255.5 and then 255.
        if (!colors.empty()) vertex.color = ToSrgb(colors[i]) * 255.0f + 0.5f;
        // The influences end up either empty or one for each vertex, which is why baking can index
        // them by vertex number.
        if (!joints.empty() && !weights.empty()) surface.influences.push_back(ToInfluence(joints[i], weights[i]));
    }
    if (normals.empty()) ComputeNormals(surface);
    WeldHull(surface.vertices);
    // Scales the hulls only after welding, which would otherwise have normalised the factors away.
    // A factor of 0 leaves that vertex without an outline.
    for (std::size_t i = 0; i < outlines.size(); ++i) surface.vertices[i].hull *= outlines[i].x;
    for (const Attributes& target : primitive.targets)
        surface.shapes.push_back(Within(fmt::format("target {}", surface.shapes.size()), [&] { return ReadShape(file, target, count); }));
    return surface;
}

} // namespace

// All four channels come out between 0 and 1, as glm clamps the colours too. A byte conversion can
// therefore not overflow.
Vec4 ToSrgb(Vec4 linear) {
    return {glm::convertLinearToSRGB(Vec3(linear)), Clamp01(linear.a)};
}

Mesh ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source) {
    Mesh mesh;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        const Surface& surface = mesh.surfaces.emplace_back(
            Within(fmt::format("primitive {}", mesh.surfaces.size()), [&] { return ReadSurface(file, primitive); }));
        for (const Surface::Vertex& vertex : surface.vertices) mesh.bounds.Add(vertex.position);
        // The bounds also take in each shape by itself at full weight, so that a morphed vertex
        // does not leave them.
        for (const auto& shape : surface.shapes)
            for (const Surface::Shift& shift : shape) mesh.bounds.Add(surface.vertices[shift.vertex].position + shift.position);
    }
    return mesh;
}

} // namespace engine::gltf
