#pragma once

#include "engine/render/Clip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

/// What a glTF file holds, turned into our left-handed world by negating x.
struct Model {
    struct Joint {
        std::size_t node = 0;
        Mat4 inverseBind{1};
    };

    struct Node {
        std::string name;
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};
        std::vector<std::size_t> children;

        std::shared_ptr<const Mesh> mesh;
        std::vector<std::shared_ptr<Material>> materials;
        std::vector<float> shapeWeights;
        std::vector<Joint> joints;
    };

    static constexpr std::string_view EXTENSIONS[] = {".glb"};
    static std::shared_ptr<Model> FromFile(const std::filesystem::path& file);

    /// Adds an object for each node below `owner`, with a `MeshRenderer` where there is a mesh.
    void Build(SceneObject& owner) const;

    std::vector<Node> nodes;
    std::vector<std::size_t> roots;
    std::vector<Clip> clips;
};

} // namespace engine
