#pragma once

#include "engine/ai/nav/NavShape.h"

#include <memory>
#include <set>
#include <span>

class dtNavMesh;

namespace engine {

/// Who may use a polygon of the mesh: its flags.
enum class Walker : std::uint16_t { Agent = 1, Character = 2 };

/// The polygons of a navigation mesh, made by Recast in square tiles so that a change costs only the tiles that it touches.
class NavTiles {
public:
    /// Paths keep `clearance` away from obstacles and from the floor's edge.
    NavTiles(float cellSize, float clearance);
    ~NavTiles();

    dtNavMesh& mesh() const { return *_mesh; }

    void Invalidate(const Footprint& footprint);
    bool isStale() const { return !_stale.empty(); }
    void Rebuild(std::span<const Footprint> footprints);

    /// Lets everyone use every polygon.
    void OpenAll();
    /// Takes from `walker` the polygons that it cannot reach from `origin`, so that nobody is ever put down on an island.
    void CloseUnreachable(Walker walker, unsigned origin);

private:
    void Build(IVec2 tile, std::span<const Footprint> footprints);

    float _cellSize;
    int _clearanceCells;
    std::unique_ptr<dtNavMesh> _mesh;
    std::set<std::pair<int, int>> _stale;
};

} // namespace engine
