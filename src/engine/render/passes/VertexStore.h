#pragma once

#include "engine/render/gl/Geometry.h"
#include "engine/render/passes/BakedMesh.h"

#include <span>

namespace engine {

/// A baked mesh that is ready to be drawn.
struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    const BakedMesh* baked = nullptr;
    const gl::Geometry* geometry = nullptr;
    /// Its vertices are those of earlier frames, or will be those of later ones.
    bool isResident = false;
    /// For sorting: how far from the viewer it ends.
    float depth = 0;

    void Select(int slot, const View& view, Faces faces, std::vector<std::uint32_t>& indices) const {
        baked->surfaces()[slot].Select(view, faces, baked->stored.firstVertex, indices);
    }
};

/// Holds the world's vertices in two buffers: a resident one for what keeps still, and one that is filled anew for each picture.
class VertexStore {
public:
    explicit VertexStore(DrawStats& stats);

    /// Items are good from `End` until the next `Begin`.
    void Begin();
    /// Asks for the renderer's item, which `End` makes in the order asked.
    void Add(MeshRenderer& renderer, float outlineScale);
    /// Bakes what must be baked, on several threads.
    std::span<const DrawItem> End();

private:
    struct Request {
        MeshRenderer* renderer;
        /// Where its new vertices go in `_vertices`, if it needs a bake.
        std::size_t firstVertex;
        std::size_t vertexCount;
        bool needsBake;
        bool isSettled;
    };

    bool TryMakeResident(BakedMesh& baked, std::size_t firstStreamed, std::size_t count);

    gl::Geometry _resident;
    gl::Geometry _streamed;
    std::vector<WorldVertex> _vertices;
    std::vector<Request> _requests;
    std::vector<std::size_t> _bakes;
    std::vector<DrawItem> _items;
    std::size_t _residentCapacity = 0;
    std::size_t _residentCount = 0;
    /// How many vertices of this picture are, or would like to be, resident.
    std::size_t _residentDemand = 0;
    int _residency = 0;
    bool _needsRefill = true;
};

} // namespace engine
