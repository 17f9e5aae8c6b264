/*
 * Builds a small binary glTF model in memory, as a JSON description and a byte buffer that stay
 * apart until Bytes() frames them. The constructor works out the geometry, adds it accessor by
 * accessor, then joins the lists of accessors and views to the fixed text. Replace edits only the
 * description, and since Bytes() takes its lengths afterwards, an edit may change the text's size.
 */
#include "engine/render/FigureFile.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace engine::test {

namespace {

// The text stops after a comma with the outer object still open; the constructor adds the last
// three keys and the closing brace. Its accessor numbers 0 to 7 follow the order of the
// AddAccessor calls.
constexpr std::string_view DESCRIPTION = R"({
    "asset": {"version": "2.0"},
    "nodes": [{"name": "Body", "mesh": 0, "skin": 0}, {"name": "Lower", "children": [2]}, {"name": "Upper", "translation": [0, 2, 0]}],
    "meshes": [{"name": "Post", "primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "indices": 3,
                                                "targets": [{"POSITION": 4}], "material": 0}]}],
    "materials": [{"name": "Red", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}, "extras": {"shading": "people", "outline": 0.3}}],
    "skins": [{"joints": [1, 2], "inverseBindMatrices": 5}],
    "animations": [{"name": "bend", "samplers": [{"input": 6, "output": 7}],
                    "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}}]}],)";

std::string Word(std::size_t value) {
    const auto word = static_cast<std::uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

} // namespace

FigureFile::FigureFile() {
    std::vector<float> positions, weights, widening;
    std::vector<std::uint16_t> joints, indices;
    for (int half = 0; half < 2; ++half) {
        // Corner i of a box has x, y and z in its bits 0, 1 and 2.
        for (int corner = 0; corner < 8; ++corner) {
            const float x = corner & 1 ? 0.5f : -0.5f;
            // Bit 1 is worth 2, so it serves as the height: the lower box spans y 0 to 2, the
            // upper one 2 to 4.
            positions.insert(positions.end(), {x, static_cast<float>(half * 2 + (corner & 2)), corner & 4 ? 0.5f : -0.5f});
            widening.insert(widening.end(), {half == 0 ? x * 2 : 0, 0, 0});
            joints.insert(joints.end(), {static_cast<std::uint16_t>(half), 0, 0, 0});
            weights.insert(weights.end(), {1, 0, 0, 0});
        }
        // Each face runs counter-clockwise seen from outside, which makes it a front face in glTF;
        // a, b, c and a, c, d split it in two.
        for (const auto [a, b, c, d] : {std::array{4, 5, 7, 6}, {1, 0, 2, 3}, {5, 1, 3, 7}, {0, 4, 6, 2}, {6, 7, 3, 2}, {0, 1, 5, 4}})
            for (const int corner : {a, b, c, a, c, d}) indices.push_back(static_cast<std::uint16_t>(half * 8 + corner));
    }
    const float halfRoot = std::sqrt(0.5f);
    AddAccessor(positions, "VEC3", 3);
    AddAccessor(joints, "VEC4", 4);
    AddAccessor(weights, "VEC4", 4);
    AddAccessor(indices, "SCALAR", 1);
    AddAccessor(widening, "VEC3", 3);
    // Two column-major matrices: the second moves by -2 in y to undo the rest position of the
    // joint "Upper".
    AddAccessor<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -2, 0, 1}, "MAT4", 16);
    AddAccessor<float>({0, 1}, "SCALAR", 1);
    AddAccessor<float>({0, 0, 0, 1, 0, 0, halfRoot, halfRoot}, "VEC4", 4);
    _description = fmt::format(R"({}"accessors":{},"bufferViews":{},"buffers":[{{"byteLength":{}}}]}})", DESCRIPTION, _accessors.Dump(),
                               _views.Dump(), _buffer.size());
}

void FigureFile::Replace(std::string_view piece, std::string_view with) {
    // A piece that isn't in the text makes replace throw std::out_of_range, so a misspelt one
    // can't pass unnoticed.
    _description.replace(_description.find(piece), piece.size(), with);
}

std::string FigureFile::Bytes() const {
    // Adds 1 to 4 spaces, four when the size already divides by 4, because a chunk must end on a
    // 4-byte boundary.
    const std::string text = _description + std::string(4 - _description.size() % 4, ' ');
    const std::string chunks = Word(text.size()) + "JSON" + text + Word(_buffer.size()) + std::string("BIN\0", 4) + _buffer;
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

template <class T>
void FigureFile::AddAccessor(const std::vector<T>& numbers, std::string_view type, int width) {
    constexpr int FLOAT = 5126, UNSIGNED_SHORT = 5123;
    const std::size_t size = numbers.size() * sizeof(T);
    // The offset is the buffer's size before this data, so the append has to come last.
    _views.Append(Json::Members{{"buffer", 0}, {"byteOffset", _buffer.size()}, {"byteLength", size}});
    _accessors.Append(Json::Members{{"bufferView", _views.AsArray().size() - 1},
                                    {"componentType", std::is_same_v<T, float> ? FLOAT : UNSIGNED_SHORT},
                                    {"count", numbers.size() / width},
                                    {"type", type}});
    _buffer.append(reinterpret_cast<const char*>(numbers.data()), size);
}

} // namespace engine::test
