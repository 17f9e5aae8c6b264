#pragma once

#include "engine/ai/nav/NavTiles.h"

#include <vector>

class dtCrowd;
class dtNavMeshQuery;

namespace engine {

/// The scene's walkable ground, at height 0: its enabled `NavFloor`s less its enabled `NavObstacle`s, kept up to date as they change.
/// Only what is connected to this component's own object counts, so put that on open floor.
///
/// Fields: `clearance`, how far people's centres keep from walls (a gap must be wider than twice this), and `cellSize`.
class NavMesh final : public Component {
public:
    /// A point of the mesh and the polygon that holds it.
    struct Spot {
        unsigned polygon = 0;
        Vec3 position{0};
    };

    NavMesh();
    ~NavMesh() override;

    /// Null when the scene has none.
    static NavMesh* Main();
    /// The frame loop's: brings the mesh up to date and moves the agents.
    static void UpdateAll();

    /// Goes up whenever the polygons change; 0 until they are first made.
    int version() const { return _version; }
    std::optional<Spot> Nearest(Vec3 point, Walker walker) const;
    /// Where a character ends up that heads straight for `to` and slides along whatever is in its way.
    Vec3 Slide(const Spot& from, Vec3 to) const;
    /// The corners of a character's shortest way, after `from`. The last is the point nearest to `to`.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

    void Describe(Fields& field) override;

protected:
    void OnWake() override;

private:
    friend class CharacterController;
    friend class NavAgent;

    /// For a member of the crowd, a range too short to find any neighbour.
    static constexpr float BLIND_RANGE = 0.01f;
    friend class NavShape;

    void Invalidate(const Footprint& footprint) { _tiles->Invalidate(footprint); }
    void Refresh();

    float _cellSize = 0.25f;
    float _clearance = 0.75f;
    int _version = 0;
    std::unique_ptr<NavTiles> _tiles;
    std::unique_ptr<dtNavMeshQuery> _query;
    std::unique_ptr<dtCrowd> _crowd;
};

} // namespace engine
