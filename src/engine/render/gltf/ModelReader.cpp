/*
 * Builds a Model from the bytes of a .glb file. The Reader parses them when it is constructed;
 * Read then converts images, materials, meshes and nodes in that order, because materials look up
 * textures, and nodes look up meshes and materials. Converted lists keep the file's order, so an
 * index from the file works in them unchanged. Placements and joint matrices have their x axis
 * mirrored to agree with the mesh vertices.
 */
#include "engine/render/gltf/ModelReader.h"

#include "engine/base/EnumNames.h"
#include "engine/render/Texture.h"
#include "engine/render/gltf/Accessors.h"
#include "engine/render/gltf/ClipReader.h"
#include "engine/render/gltf/MeshReader.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

namespace engine::gltf {

namespace {

// The most ancestors a node may have. FindRoots also relies on it to end its walk when nodes form
// a ring.
constexpr int DEEPEST_NODE = 200;
const Mat4 MIRROR_X(glm::mat3(-RIGHT, UP, FORWARD));

/// Keeps a picture's bytes as they are, for our own decoder.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size, void*) {
    // A picture in a buffer view can be fetched from there later, by ReadTexture, so only one from
    // elsewhere needs a copy. Returning true without decoding lets the parser carry on.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

tinygltf::Model Parse(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepEncoded, nullptr);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    try {
        if (parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<unsigned>(bytes.size())))
            return file;
    } catch (const std::exception& thrown) {
        // A thrown exception and a plain failure both end in the DataError below, which quotes
        // only the first line of the message.
        error = thrown.what();
    }
    throw DataError("not a glTF file: " + error.substr(0, error.find('\n')));
}

// Reads n numbers starting at `first`. An empty list means that the file left the property out,
// and gives the fallback; a list that ends too early throws, and surplus numbers are ignored.
template <int n>
glm::vec<n, float> ToVector(const std::vector<double>& numbers, glm::vec<n, float> fallback, std::size_t first = 0) {
    if (numbers.empty()) return fallback;
    if (numbers.size() < first + n) throw DataError("a list of numbers is too short");
    for (int i = 0; i < n; ++i) fallback[i] = static_cast<float>(numbers[first + i]);
    return fallback;
}

float ToNumber(const tinygltf::Value& value) {
    // Booleans count as 1 and 0, so castShadow can be written as true or as 1.
    if (value.IsBool()) return value.Get<bool>() ? 1 : 0;
    if (!value.IsNumber()) throw DataError("an extra that should be a number is not");
    return static_cast<float>(value.GetNumberAsDouble());
}

// Overrides only what the extras name; for any other key the material keeps the value it came
// with.
void ReadExtras(const tinygltf::Value& extras, Material& material) {
    if (extras.Has("outline")) material.outline = ToNumber(extras.Get("outline"));
    if (extras.Has("castShadow")) material.castShadow = ToNumber(extras.Get("castShadow")) != 0;
    if (extras.Has("scroll")) {
        const tinygltf::Value& scroll = extras.Get("scroll");
        // ArrayLen gives 0 for a value that is not an array, so that is refused here as well.
        if (scroll.ArrayLen() != 2) throw DataError("scroll needs two numbers");
        material.scroll = {ToNumber(scroll.Get(0)), ToNumber(scroll.Get(1))};
    }
    if (extras.Has("shading")) {
        const std::string& name = extras.Get("shading").Get<std::string>();
        const auto shading = ParseEnum<Shading>(name);
        if (!shading) throw DataError(fmt::format("unknown shading \"{}\"", name));
        material.shading = *shading;
    }
}

/// Reads a file's lists in the order in which they refer to each other.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _file(Parse(bytes)) {}

    Model Read() {
        _textures = ReadEach("image", _file.images, [&](const auto& image) { return ReadTexture(image); });
        _materials = ReadEach("material", _file.materials, [&](const auto& material) { return ReadMaterial(material); });
        _meshes = ReadEach("mesh", _file.meshes, [&](const auto& mesh) { return std::make_shared<const Mesh>(ReadMesh(_file, mesh)); });
        Model model;
        model.nodes = ReadEach("node", _file.nodes, [&](const auto& node) { return ReadNode(node); });
        model.clips = ReadEach("animation", _file.animations, [&](const auto& animation) { return ReadClip(_file, animation); });
        model.roots = FindRoots(model.nodes);
        return model;
    }

private:
    // Converts a list one for one, which keeps the indices valid. Errors are labelled with kind,
    // index and name, such as node 3 "Arm"; the index is the number of results so far.
    template <class Source, class ReadOne>
    static std::vector<std::invoke_result_t<ReadOne, Source>> ReadEach(std::string_view kind, const std::vector<Source>& sources,
                                                                       ReadOne read) {
        std::vector<std::invoke_result_t<ReadOne, Source>> results;
        results.reserve(sources.size());
        for (const Source& source : sources)
            results.push_back(Within(fmt::format("{} {} \"{}\"", kind, results.size(), source.name), [&] { return read(source); }));
        return results;
    }

    std::shared_ptr<Texture> ReadTexture(const tinygltf::Image& image) const {
        const std::span<const unsigned char> bytes = image.bufferView < 0 ? image.image : BytesOf(_file, image.bufferView);
        return std::make_shared<Texture>(Image::Decode(bytes, "its data"));
    }

    std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source) const {
        auto material = std::make_shared<Material>();
        const Vec4 color = ToSrgb(ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
        material->color = {color.r, color.g, color.b, color.a};
        // Every mode but OPAQUE counts as transparent, MASK included.
        material->transparent = source.alphaMode != "OPAQUE";
        material->doubleSided = source.doubleSided;
        // There are two steps here: the material names a texture, and the texture names an image.
        // _textures runs parallel to the file's images, not to its textures.
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0)
            material->texture = Element(_textures, Element(_file.textures, texture, "texture").source, "image");
        ReadExtras(source.extras, *material);
        return material;
    }

    Model::Node ReadNode(const tinygltf::Node& source) const {
        Model::Node node;
        node.name = source.name;
        ReadPlacement(source, node);
        for (const int child : source.children) node.children.push_back(NodeIndex(child));
        if (source.mesh < 0) return node;

        node.mesh = Element(_meshes, source.mesh, "mesh");
        // Needs no check of its own, since Element has just looked up the same index in _meshes,
        // which is as long as the file's list.
        const tinygltf::Mesh& mesh = _file.meshes[source.mesh];
        // One material for each primitive, in the order in which ReadMesh makes surfaces, so that
        // surface and material share a slot number. Primitives without a material all share the
        // one plain material, and a change to it would show on all of them.
        for (const tinygltf::Primitive& primitive : mesh.primitives)
            node.materials.push_back(primitive.material < 0 ? _plainMaterial : Element(_materials, primitive.material, "material"));
        // Weights become percentages: 0.25 is kept as 25. ApplyShapes divides by 100 again.
        for (const double weight : mesh.weights) node.shapeWeights.push_back(static_cast<float>(weight * 100));
        if (source.skin >= 0) node.joints = ReadJoints(Element(_file.skins, source.skin, "skin"), *node.mesh);
        return node;
    }

    static void ReadPlacement(const tinygltf::Node& source, Model::Node& node) {
        Vec3 position = ToVector(source.translation, Vec3(0));
        const Vec4 parts = ToVector(source.rotation, Vec4(0, 0, 0, 1));
        // The file stores x, y, z, w, whereas this constructor takes w first.
        Quat rotation(parts.w, parts.x, parts.y, parts.z);
        node.scale = ToVector(source.scale, Vec3(1));
        if (!source.matrix.empty()) {
            const auto column = [&](std::size_t i) { return ToVector(source.matrix, Vec3(0), i * 4); };
            // A negative determinant means that the matrix mirrors, which no quaternion can
            // express, so the flip goes into the x scale. Columns (-2, 0, 0), (0, 1, 0), (0, 0, 1)
            // give the scale (-2, 1, 1) and no rotation.
            const float handedness = glm::dot(glm::cross(column(0), column(1)), column(2)) < 0 ? -1 : 1;
            position = column(3);
            node.scale = {glm::length(column(0)) * handedness, glm::length(column(1)), glm::length(column(2))};
            rotation = glm::quat_cast(glm::mat3(Normalized(column(0)) * handedness, Normalized(column(1)), Normalized(column(2))));
        }
        node.position = ToWorldAxes(position);
        // Mirroring x keeps turns about x and reverses those about y and z: 90 degrees about y
        // become -90.
        node.rotation = glm::normalize(Quat(rotation.w, rotation.x, -rotation.y, -rotation.z));
    }

    std::vector<Model::Joint> ReadJoints(const tinygltf::Skin& skin, const Mesh& mesh) const {
        std::vector<Model::Joint> joints;
        joints.reserve(skin.joints.size());
        // Keeps the skin's order, because the influences of the vertices are indices into this
        // list.
        for (const int node : skin.joints) joints.push_back({NodeIndex(node)});
        if (skin.inverseBindMatrices >= 0) {
            const std::vector<Vec4> columns = ReadAccessor(_file, skin.inverseBindMatrices);
            if (columns.size() < joints.size() * 4) throw DataError("its skin has fewer matrices than joints");
            // Each matrix is four columns in a row, so joint 2 has columns 8 to 11. The mirror on
            // the right takes a vertex back to the file's axes, and the one on the left brings the
            // result into ours.
            for (std::size_t i = 0; i < joints.size(); ++i)
                joints[i].inverseBind =
                    MIRROR_X * Mat4(columns[i * 4], columns[i * 4 + 1], columns[i * 4 + 2], columns[i * 4 + 3]) * MIRROR_X;
        }
        // Element is called only for its range check. Baking indexes the joints without one, so
        // each influence has to be checked here, even those of zero weight.
        for (const Surface& surface : mesh.surfaces)
            for (const Surface::Influence& influence : surface.influences)
                for (int i = 0; i < 4; ++i) Element(joints, influence.joints[i], "joint");
        return joints;
    }

    // Checks the index before it becomes unsigned, where -1 would turn into a huge number.
    std::size_t NodeIndex(int index) const {
        Element(_file.nodes, index, "node");
        return static_cast<std::size_t>(index);
    }

    /// Also makes sure that the nodes form trees.
    static std::vector<std::size_t> FindRoots(const std::vector<Model::Node>& nodes) {
        std::vector<std::optional<std::size_t>> parents(nodes.size());
        // The exchange returns the parent recorded before, if there was one. A child listed twice
        // by the same node is caught too.
        for (std::size_t parent = 0; parent < nodes.size(); ++parent)
            for (const std::size_t child : nodes[parent].children)
                if (std::exchange(parents[child], parent)) throw DataError(fmt::format("node {} has two parents", child));

        std::vector<std::size_t> roots;
        for (std::size_t node = 0; node < nodes.size(); ++node) {
            // Climbs from each node to its topmost ancestor. A node in a ring never gets there,
            // and fails once the depth passes the limit; 200 ancestors are still allowed.
            int depth = 0;
            for (std::size_t below = node;;) {
                const std::optional<std::size_t> above = parents[below];
                if (!above) break;
                if (++depth > DEEPEST_NODE) throw DataError(fmt::format("node {} is its own ancestor, or lies too deep", node));
                below = *above;
            }
            if (depth == 0) roots.push_back(node);
        }
        return roots;
    }

    tinygltf::Model _file;
    std::vector<std::shared_ptr<Texture>> _textures;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<std::shared_ptr<const Mesh>> _meshes;
    std::shared_ptr<Material> _plainMaterial = std::make_shared<Material>();
};

} // namespace

// The Reader and its parsed file last only for this statement, so nothing in the returned Model
// may point into them.
Model ReadModel(std::string_view bytes) {
    return Reader(bytes).Read();
}

} // namespace engine::gltf
