#include "engine/render/passes/VertexStore.h"

#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

constexpr int FRAMES_TO_SETTLE = 20;
/// Enough for the still part of the busiest scene. Software GL keeps all of it in memory whether used or not, so the buffer grows when it
/// must.
constexpr std::size_t FIRST_CAPACITY = 64'000;

gl::Geometry MakeGeometry(DrawStats& stats) {
    using enum gl::Geometry::Attribute::Type;
    return {sizeof(WorldVertex),
            {{3, Floats, offsetof(WorldVertex, position)},
             {4, Floats, offsetof(WorldVertex, normal)},
             {3, Floats, offsetof(WorldVertex, hull)},
             {2, Floats, offsetof(WorldVertex, uv)},
             {4, UnitBytes, offsetof(WorldVertex, color)}},
            stats};
}

} // namespace

VertexStore::VertexStore(DrawStats& stats) : _resident(MakeGeometry(stats)), _streamed(MakeGeometry(stats)) {}

void VertexStore::Begin() {
    // Room is never given back piece by piece: a full buffer is emptied, and those still in sight move in again.
    if (std::exchange(_needsRefill, false)) {
        static int residencies = 0;
        _residency = ++residencies;
        _residentCapacity = std::max({FIRST_CAPACITY, _residentCapacity, _residentDemand * 2});
        _residentCount = 0;
        _resident.Reserve(_residentCapacity);
    }
    _residentDemand = 0;
    _vertices.clear();
}

DrawItem VertexStore::Add(MeshRenderer& renderer, float outlineScale) {
    BakedMesh& baked = renderer.baked();
    auto& [firstVertex, residency, framesToSettle] = baked.stored;
    if (baked.HasChanged(renderer, outlineScale)) {
        residency = 0;
        framesToSettle = renderer.object().isStatic && baked.bakeId() == 0 ? 0 : FRAMES_TO_SETTLE;
    } else if (framesToSettle > 0) {
        --framesToSettle;
    }
    if (framesToSettle == 0)
        for (const Surface& surface : renderer.mesh()->surfaces) _residentDemand += surface.vertices.size();

    if (residency != _residency) {
        firstVertex = static_cast<std::uint32_t>(_vertices.size());
        baked.Bake(renderer, _vertices);
        if (framesToSettle > 0 || !TryMakeResident(baked, firstVertex)) return {&renderer, &baked, &_streamed, false};
    }
    return {&renderer, &baked, &_resident, true};
}

void VertexStore::End() {
    _streamed.Replace(std::as_bytes(std::span(_vertices)));
}

bool VertexStore::TryMakeResident(BakedMesh& baked, std::size_t firstStreamed) {
    const std::span vertices = std::span(_vertices).subspan(firstStreamed);
    if (_residentCount + vertices.size() > _residentCapacity) {
        _needsRefill = true;
        return false;
    }
    _resident.Write(_residentCount, std::as_bytes(vertices));
    baked.stored.firstVertex = static_cast<std::uint32_t>(_residentCount);
    baked.stored.residency = _residency;
    _residentCount += vertices.size();
    _vertices.resize(firstStreamed);
    return true;
}

} // namespace engine
