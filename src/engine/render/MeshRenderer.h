#pragma once

#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instances.h"

#include <memory>
#include <vector>

namespace engine {

class BakedMesh;
struct Mesh;

/// Shows a mesh at its object, bent by joints and blend shapes if it has them.
class MeshRenderer final : public Component, public Instances<MeshRenderer> {
public:
    struct Joint {
        Ref<Transform> transform;
        /// From the mesh as modelled to this joint's space.
        Mat4 inverseBind{1};
    };

    MeshRenderer();
    /// There is a material for each of the mesh's surfaces.
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::vector<std::shared_ptr<Material>> materials, std::vector<Joint> joints = {});
    ~MeshRenderer() override;

    /// A flat colour laid over the mesh, as strongly as its alpha says.
    Color glow{1, 1, 1, 0};
    bool castShadow = true;

    int materialCount() const { return static_cast<int>(_materials.size()); }
    /// Shared with other renderers: changing it changes them too.
    const std::shared_ptr<Material>& material(int slot = 0) const { return _materials.at(slot); }
    /// Ignores null.
    void SetMaterial(std::shared_ptr<Material> material, int slot = 0);
    /// A copy of the slot's material that this renderer alone uses, made on the first call.
    const std::shared_ptr<Material>& OwnMaterial(int slot = 0);

    /// From 0 to 100; a weight below 0 is kept but shows as 0. A shape that the mesh lacks does nothing.
    float ShapeWeight(int shape) const;
    void SetShapeWeight(int shape, float weight);

    const Mesh* mesh() const { return _mesh.get(); }
    const std::vector<Joint>& joints() const { return _joints; }
    const std::vector<float>& shapeWeights() const { return _shapeWeights; }
    /// A box in the world that holds the mesh; a generous one if it is skinned.
    Bounds bounds() const;
    /// The renderer's: what it keeps of this mesh from frame to frame.
    BakedMesh& baked();

    void Describe(Fields& field) override;

private:
    std::shared_ptr<const Mesh> _mesh;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _ownsMaterial;
    std::vector<Joint> _joints;
    std::vector<float> _shapeWeights;
    std::unique_ptr<BakedMesh> _baked;
};

} // namespace engine
