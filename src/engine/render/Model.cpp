/*
 * Reads a binary glTF file into a Model and copies its node tree into scene objects. Build works
 * in two passes: the first creates the objects and notes each under its node's index, the second
 * adds the renderers. A renderer's joints may be nodes that come later in the tree, so their
 * objects must exist first.
 */
#include "engine/render/Model.h"

#include "engine/base/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gltf/Accessors.h"
#include "engine/render/gltf/ModelReader.h"

namespace engine {

namespace {

void CreateObjects(const Model& model, std::size_t index, SceneObject& parent, std::vector<SceneObject*>& objects) {
    const Model::Node& node = model.nodes[index];
    SceneObject& object = SceneObject::Create(node.name, &parent);
    // Handed down before the children are made, so the owner's layer and static flag reach the
    // whole tree.
    object.layer = parent.layer;
    object.isStatic = parent.isStatic;
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    // Indexed like the model's nodes, which is how Build finds the object for a joint.
    objects[index] = &object;
    for (const std::size_t child : node.children) CreateObjects(model, child, object, objects);
}

} // namespace

std::shared_ptr<Model> Model::FromFile(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    return gltf::Within(Resources::DisplayName(file), [&] { return std::make_shared<Model>(gltf::ReadModel(bytes)); });
}

void Model::Build(SceneObject& owner) const {
    std::vector<SceneObject*> objects(nodes.size());
    for (const std::size_t root : roots) CreateObjects(*this, root, owner, objects);

    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        if (!node.mesh) continue;
        std::vector<MeshRenderer::Joint> joints;
        joints.reserve(node.joints.size());
        for (const Joint& joint : node.joints) joints.push_back({objects[joint.node], joint.inverseBind});
        auto& renderer = objects[i]->AddComponent<MeshRenderer>(node.mesh, node.materials, std::move(joints));
        // The weights from the file are only a start; they can be set anew on the renderer later.
        for (int shape = 0; shape < std::ssize(node.shapeWeights); ++shape) renderer.SetShapeWeight(shape, node.shapeWeights[shape]);
    }
}

} // namespace engine
