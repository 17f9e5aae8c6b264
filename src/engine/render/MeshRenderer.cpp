/*
 * Keeps a mesh together with what one object may vary about it: materials, joints and shape
 * weights. Material slots start out shared, and a flag for each slot records whether this renderer
 * has made its own copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/base/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/passes/BakedMesh.h"

namespace engine {

namespace {
/// How far a skinned mesh may move beyond its modelled shape, in lengths of its longest side.
constexpr float SKIN_REACH = 0.6f;
} // namespace

MeshRenderer::MeshRenderer() = default;

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::vector<std::shared_ptr<Material>> materials, std::vector<Joint> joints)
    : _mesh(std::move(mesh)), _materials(std::move(materials)), _ownsMaterial(_materials.size()), _joints(std::move(joints)) {}

// Defined here, where BakedMesh is complete, because the unique_ptr to it must be able to delete
// it.
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material, int slot) {
    if (!material) return;
    _materials.at(slot) = std::move(material);
    // The newcomer may be shared, so the next OwnMaterial call has to copy it rather than hand it
    // out for changing.
    _ownsMaterial[slot] = false;
}

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial(int slot) {
    // The checked access comes first and also covers the unchecked ones below, since both vectors
    // have one entry for each slot.
    if (!_ownsMaterial.at(slot)) _materials[slot] = std::make_shared<Material>(*_materials[slot]);
    _ownsMaterial[slot] = true;
    return _materials[slot];
}

float MeshRenderer::ShapeWeight(int shape) const {
    return shape >= 0 && shape < std::ssize(_shapeWeights) ? _shapeWeights[shape] : 0;
}

void MeshRenderer::SetShapeWeight(int shape, float weight) {
    if (shape < 0) return;
    // Weights skipped over start at 0: setting shape 3 first makes four entries.
    if (shape >= std::ssize(_shapeWeights)) _shapeWeights.resize(shape + 1);
    _shapeWeights[shape] = weight;
}

Bounds MeshRenderer::bounds() const {
    if (!_mesh) return {};
    if (_joints.empty()) return _mesh->bounds.Transformed(transform().worldMatrix());

    // Clips may carry the whole skeleton away from the mesh's own object.
    const Joint& root = _joints.front();
    // The inverse bind takes the modelled mesh into the root joint's space, and the joint's matrix
    // takes it on into the world. If the joint is gone, the renderer's own object stands in.
    const Mat4 carried = root.transform ? root.transform->worldMatrix() * root.inverseBind : transform().worldMatrix();
    const Vec3 half = _mesh->bounds.halfSize();
    // The margin is the same on all axes, so that a limb can swing any way. Half sizes of 1, 2 and
    // 0.5 have a longest side of 4, hence a margin of 2.4 and new halves of 3.4, 4.4 and 2.9.
    return Bounds::Around(_mesh->bounds.center(), half + 2 * SKIN_REACH * std::max({half.x, half.y, half.z})).Transformed(carried);
}

BakedMesh& MeshRenderer::baked() {
    if (!_baked) _baked = std::make_unique<BakedMesh>();
    return *_baked;
}

void MeshRenderer::Describe(Fields& field) {
    std::shared_ptr<Material> first;
    field("material", first);
    field("castShadow", castShadow);
    field("shapes", _shapeWeights);
    field.Check(!_materials.empty(), "this object has no mesh");
    // If the data names no material, this passes null, which SetMaterial ignores, and slot 0 keeps
    // what it had.
    if (!_materials.empty()) SetMaterial(first);
}

} // namespace engine
