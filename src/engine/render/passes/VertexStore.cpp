/*
 * Bakes meshes to world space and keeps their vertices in two buffers: a resident one for meshes
 * that have settled, and a streamed one that is replaced each round. A round is Begin, an Add for
 * each mesh, then End. Add finds out whether a mesh must be baked and sets room aside, and End
 * does the baking, moves settled meshes in and returns one item per Add, in the same order. The
 * items stay valid until the next End.
 */
#include "engine/render/passes/VertexStore.h"

#include "engine/base/Crew.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// So many unchanged rounds must pass before a mesh that has changed may become resident.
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
        // The new number makes the residency noted in each mesh out of date at once, so they are
        // baked again when next added. Counting starts at 1, as 0 marks a mesh that is not
        // resident.
        _residency = ++residencies;
        // Uses the demand of the last round, so it must come before the reset below. A demand of
        // 50,000 asks for room for 100,000, and the buffer never shrinks.
        _residentCapacity = std::max({FIRST_CAPACITY, _residentCapacity, _residentDemand * 2});
        _residentCount = 0;
        _resident.Reserve(_residentCapacity);
    }
    _residentDemand = 0;
    _vertices.clear();
    _requests.clear();
}

void VertexStore::Add(MeshRenderer& renderer, float outlineScale) {
    BakedMesh& baked = renderer.baked();
    auto& [firstVertex, residency, framesToSettle] = baked.stored;
    if (baked.HasChanged(renderer, outlineScale)) {
        residency = 0;
        // A static object counts as settled from its first bake. If it changes later, it has to
        // wait like the others.
        framesToSettle = renderer.object().isStatic && baked.bakeId() == 0 ? 0 : FRAMES_TO_SETTLE;
    } else if (framesToSettle > 0) {
        --framesToSettle;
    }
    // Counts the meshes that are already resident as well, since a refill has to hold them all.
    if (framesToSettle == 0)
        for (const Surface& surface : renderer.mesh()->surfaces) _residentDemand += surface.vertices.size();

    Request& request = _requests.emplace_back(Request{&renderer, _vertices.size(), 0, residency != _residency, framesToSettle == 0});
    if (!request.needsBake) return;
    request.vertexCount = baked.BeginBake(renderer);
    // Growing may move the vertices, so no span into them is taken until End, when the last Add is
    // done.
    _vertices.resize(_vertices.size() + request.vertexCount);
}

std::span<const DrawItem> VertexStore::End() {
    _bakes.clear();
    for (std::size_t i = 0; i < _requests.size(); ++i)
        if (_requests[i].needsBake) _bakes.push_back(i);
    // Each bake writes to its own stretch of the vertices, so they can run side by side.
    Crew::ForEach(_bakes.size(), [&](std::size_t bake) {
        const Request& request = _requests[_bakes[bake]];
        request.renderer->baked().Bake(*request.renderer, std::span(_vertices).subspan(request.firstVertex, request.vertexCount));
    });

    _items.clear();
    for (const auto& [renderer, first, count, needsBake, isSettled] : _requests) {
        BakedMesh& baked = renderer->baked();
        bool isResident = !needsBake;
        if (needsBake) {
            // The place in the streamed buffer, which TryMakeResident overwrites if the mesh moves
            // in.
            baked.stored.firstVertex = static_cast<std::uint32_t>(first);
            isResident = isSettled && TryMakeResident(baked, first, count);
        }
        _items.push_back({renderer, &baked, isResident ? &_resident : &_streamed, isResident});
    }
    // What has just moved in stays in this buffer too, unused, rather than be moved about.
    _streamed.Replace(std::as_bytes(std::span(_vertices)));
    return _items;
}

bool VertexStore::TryMakeResident(BakedMesh& baked, std::size_t firstStreamed, std::size_t count) {
    // A mesh that does not fit is streamed for now, and the next Begin makes room. Smaller ones
    // after it may still move in.
    if (_residentCount + count > _residentCapacity) {
        _needsRefill = true;
        return false;
    }
    _resident.Write(_residentCount, std::as_bytes(std::span(_vertices).subspan(firstStreamed, count)));
    baked.stored.firstVertex = static_cast<std::uint32_t>(_residentCount);
    // With the current number noted, later rounds skip the bake for as long as the mesh stays
    // unchanged and the buffer is not refilled.
    baked.stored.residency = _residency;
    _residentCount += count;
    return true;
}

} // namespace engine
