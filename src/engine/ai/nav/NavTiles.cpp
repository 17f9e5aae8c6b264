/*
 * Keeps a Detour mesh of square tiles in step with a set of footprints. `Invalidate` collects the
 * tiles that a change touches; `Rebuild` removes each and runs Recast for it: survey the cells,
 * lay spans where there is floor, shrink that by the clearance, trace polygons. New polygons have
 * no usable flags yet, so `OpenAll` must follow, and after it `CloseUnreachable` for each walker.
 * The `Ground` of a cell travels along as Recast's area number, where `None` matches its
 * unwalkable 0.
 */
#include "engine/ai/nav/NavTiles.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <unordered_set>

namespace engine {

namespace {

constexpr int TILE_CELLS = 64;
/// Recast needs to see this far beyond the clearance to make neighbouring tiles meet.
constexpr int SEAM_CELLS = 3;
// Tile and polygon numbers take 10 bits each of a 32-bit reference. That leaves 12 for Detour's
// salt, which needs at least 10, so these two limits can grow by only two bits together.
constexpr int MAX_TILES = 1024;
constexpr int MAX_POLYGONS_IN_TILE = 1024;
constexpr float MAX_EDGE_ERROR_CELLS = 1.1f;

// The ground is flat, so heights are only a formality: every span is one cell thick and ends at y = 0.
constexpr float CELL_HEIGHT = 0.1f;
constexpr int HEADROOM_CELLS = 3;
constexpr int CLIMB_CELLS = 1;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh could not be built");
}

/// The kind of ground in each cell of a square, row by row.
std::vector<Ground> Survey(Vec2 corner, int side, float cellSize, std::span<const Footprint> footprints) {
    std::vector<Ground> cells(side * side, Ground::None);
    // With cells of 0.25, a wall 0.1 thick counts for 0.05 + 0.125 = 0.175 to each side: 0.35 in
    // all, more than the 0.25 between two centres.
    const float margin = cellSize / 2; // No wall is so thin that it slips between the cells.
    for (const Footprint& footprint : footprints) {
        const Vec2 reach = footprint.Reach() + cellSize;
        const IVec2 first = glm::max(IVec2((footprint.center - reach - corner) / cellSize), 0);
        const IVec2 last = glm::min(IVec2((footprint.center + reach - corner) / cellSize), side - 1);
        for (int z = first.y; z <= last.y; ++z)
            for (int x = first.x; x <= last.x; ++x) {
                Ground& cell = cells[z * side + x];
                // The greater kind wins whatever the order of the shapes, so `Blocked` beats both
                // kinds of floor.
                if (cell < footprint.ground && footprint.Contains(corner + (Vec2(x, z) + 0.5f) * cellSize, margin)) cell = footprint.ground;
            }
    }
    return cells;
}

void AddTile(dtNavMesh& mesh, IVec2 tile, const rcPolyMesh& polygons) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = tile.x;
    params.tileY = tile.y;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.walkableHeight = HEADROOM_CELLS * CELL_HEIGHT;
    params.walkableClimb = CLIMB_CELLS * CELL_HEIGHT;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // With this flag the mesh owns `data` and frees it with the tile.
    Require(dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)));
}

template <class Visit>
void ForEachPolygon(const dtNavMesh& mesh, Visit visit) {
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        for (int j = 0; tile->header && j < tile->header->polyCount; ++j) visit(mesh.getPolyRefBase(tile) | j, tile->polys[j]);
    }
}

} // namespace

// The clearance is rounded up to whole cells: with cells of 0.25, 0.75 makes 3 and 0.8 makes 4.
NavTiles::NavTiles(float cellSize, float clearance)
    : _cellSize(cellSize), _clearanceCells(static_cast<int>(std::ceil(clearance / cellSize))), _mesh(std::make_unique<dtNavMesh>()) {
    const dtNavMeshParams params{{0, 0, 0}, TILE_CELLS * cellSize, TILE_CELLS * cellSize, MAX_TILES, MAX_POLYGONS_IN_TILE};
    Require(dtStatusSucceed(_mesh->init(&params)));
}

NavTiles::~NavTiles() = default;

void NavTiles::Invalidate(const Footprint& footprint) {
    // A tile also looks at the cells around it, 6 deep or 1.5 with the mesh's default fields. A
    // shape from x = 14 to 15 thus counts from 12.5 to 16.5, and makes tile 1 stale as well as
    // tile 0, which ends at 16.
    const Vec2 reach = footprint.Reach() + static_cast<float>(_clearanceCells + SEAM_CELLS) * _cellSize;
    const IVec2 first = glm::floor((footprint.center - reach) / (TILE_CELLS * _cellSize));
    const IVec2 last = glm::floor((footprint.center + reach) / (TILE_CELLS * _cellSize));
    for (int x = first.x; x <= last.x; ++x)
        for (int z = first.y; z <= last.y; ++z) _stale.emplace(x, z);
}

void NavTiles::Rebuild(std::span<const Footprint> footprints) {
    for (const auto& [x, z] : std::exchange(_stale, {})) {
        // The old tile goes first, since Detour takes no second one at the same place, and `Build`
        // may add none at all.
        _mesh->removeTile(_mesh->getTileRefAt(x, z, 0), nullptr, nullptr);
        Build({x, z}, footprints);
    }
}

void NavTiles::Build(IVec2 tile, std::span<const Footprint> footprints) {
    const int border = _clearanceCells + SEAM_CELLS;
    const int side = TILE_CELLS + 2 * border;
    // By default a side has 64 + 2 * 6 = 76 cells, and the square of tile (0, 0) starts at -1.5.
    const Vec2 corner = Vec2(tile * TILE_CELLS - border) * _cellSize;
    const Vec2 farCorner = corner + static_cast<float>(side) * _cellSize;
    const float low[] = {corner.x, -CELL_HEIGHT, corner.y};
    const float high[] = {farCorner.x, 1, farCorner.y};

    rcContext context(false);
    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, side, side, low, high, _cellSize, CELL_HEIGHT));
    const std::vector<Ground> cells = Survey(corner, side, _cellSize, footprints);
    for (int i = 0; i < side * side; ++i)
        if (cells[i] == Ground::Floor || cells[i] == Ground::AgentsOnly)
            Require(rcAddSpan(&context, field, i % side, i / side, 0, 1, static_cast<unsigned char>(cells[i]), CLIMB_CELLS));
    // No span was added, so there is no floor here and the tile stays absent.
    if (!field.pools) return;

    rcCompactHeightfield open;
    rcContourSet contours;
    rcPolyMesh polygons;
    Require(rcBuildCompactHeightfield(&context, HEADROOM_CELLS, CLIMB_CELLS, field, open));
    // Only cells without a span count as edges, so agents-only ground and floor meet without a
    // gap.
    Require(rcErodeWalkableArea(&context, _clearanceCells, open));
    // Cells in the border get no region, so that the polygons end at the tile's edge and meet the
    // neighbour's.
    Require(rcBuildRegionsMonotone(&context, open, border, 0, 0));
    Require(rcBuildContours(&context, open, MAX_EDGE_ERROR_CELLS, 0, contours));
    if (contours.nconts == 0) return;
    Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
    if (polygons.npolys > 0) AddTile(*_mesh, tile, polygons);
}

void NavTiles::OpenAll() {
    ForEachPolygon(*_mesh, [](dtPolyRef, dtPoly& polygon) {
        polygon.flags = std::uint16_t(Walker::Agent);
        // Characters get only `Floor`, while agents get both kinds.
        if (Ground(polygon.getArea()) == Ground::Floor) polygon.flags |= std::uint16_t(Walker::Character);
    });
}

// Floods from `origin` over the links between polygons. One without the flag is reached but not
// passed, so the ground behind it is closed unless another way leads there. `origin` must be a
// current reference, since the lookup does not check it.
void NavTiles::CloseUnreachable(Walker walker, unsigned origin) {
    const auto flag = static_cast<std::uint16_t>(walker);
    std::unordered_set<dtPolyRef> reached{origin};
    for (std::vector<dtPolyRef> frontier{origin}; !frontier.empty();) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        _mesh->getTileAndPolyByRefUnsafe(frontier.back(), &tile, &polygon);
        frontier.pop_back();
        if (!(polygon->flags & flag)) continue;
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
            if (reached.insert(tile->links[link].ref).second) frontier.push_back(tile->links[link].ref);
    }
    ForEachPolygon(*_mesh, [&](dtPolyRef ref, dtPoly& polygon) {
        if (!reached.contains(ref)) polygon.flags &= ~flag;
    });
}

} // namespace engine
