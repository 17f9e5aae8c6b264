/*
 * Owns the tiles, the path query and the crowd that share one Detour mesh, and runs a frame of
 * navigation on them. `UpdateAll` brings the polygons up to date, lets the agents prepare, steps
 * the crowd once and lets them take over the results. `_version` tells agents and characters that
 * the polygons they relied on have changed. Each search sees only the polygons that carry its
 * walker's flag.
 */
#include "engine/ai/nav/NavMesh.h"

#include "engine/ai/nav/NavAgent.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace engine {

namespace {

// Characters take places as well. When none is free, `addAgent` gives -1, and an agent asks again
// before its next step.
constexpr int MAX_AGENTS = 400;
constexpr float MAX_AGENT_RADIUS = 1;
constexpr int MAX_SEARCH_NODES = 4096;
constexpr int MAX_PATH_POLYGONS = 512;

Ref<NavMesh> mainMesh;

dtQueryFilter FilterFor(Walker walker) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<std::uint16_t>(walker));
    return filter;
}

Vec3 OnGround(Vec3 point) {
    return {point.x, 0, point.z};
}

} // namespace

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

NavMesh* NavMesh::Main() {
    return mainMesh;
}

void NavMesh::Describe(Fields& field) {
    field("cellSize", _cellSize);
    field("clearance", _clearance);
    field.Check(_cellSize > 0, "cellSize must be above 0");
}

void NavMesh::OnWake() {
    // The tiles come first, since the query and the crowd keep a pointer to their mesh.
    _tiles = std::make_unique<NavTiles>(_cellSize, _clearance);
    _query = std::make_unique<dtNavMeshQuery>();
    _query->init(&_tiles->mesh(), MAX_SEARCH_NODES);
    _crowd = std::make_unique<dtCrowd>();
    _crowd->init(MAX_AGENTS, MAX_AGENT_RADIUS, &_tiles->mesh());
    *_crowd->getEditableFilter(0) = FilterFor(Walker::Agent);

    // Far fewer trial velocities than the default, which a crowd at walking pace does not need.
    dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
    avoidance.horizTime = 1;
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    _crowd->setObstacleAvoidanceParams(0, &avoidance);
    mainMesh = this;
}

void NavMesh::UpdateAll() {
    NavMesh* mesh = Main();
    // `NavAgent::MoveTo` divides by the frame's time, so a frame that takes none is skipped.
    if (!mesh || Time::delta() <= 0) return;
    mesh->Refresh();
    NavAgent::ForEachRunning([&](NavAgent& agent) { agent.BeforeStep(*mesh); });
    mesh->_crowd->update(Time::delta(), nullptr);
    NavAgent::ForEachRunning([](NavAgent& agent) { agent.AfterStep(); });
}

void NavMesh::Refresh() {
    // For the first build shapes count even while they move, so that the ground is there at once.
    NavShape::ForEachRunning([&](NavShape& shape) { shape.Settle(_version == 0); });
    if (!_tiles->isStale()) return;

    std::vector<Footprint> footprints;
    NavShape::ForEachRunning([&](const NavShape& shape) {
        if (shape._laid) footprints.push_back(*shape._laid);
    });
    _tiles->Rebuild(footprints);
    // Closing only takes flags away, so they are all set afresh before the islands are cut off
    // again.
    _tiles->OpenAll();
    for (const Walker walker : {Walker::Agent, Walker::Character})
        if (const auto origin = Nearest(transform().position(), walker)) _tiles->CloseUnreachable(walker, origin->polygon);
    ++_version;
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, Walker walker) const {
    const dtQueryFilter filter = FilterFor(walker);
    point = OnGround(point);
    for (const float range : {1.0f, 6.0f, 40.0f}) {
        const Vec3 halfSize(range);
        Spot spot;
        _query->findNearestPoly(&point.x, &halfSize.x, &filter, &spot.polygon, &spot.position.x);
        // The box reaches further at its corners than along its axes. A hit at (0.9, 0.9) is 1.27
        // away and may hide a nearer one at (1.1, 0), outside the box, so it is left to the next,
        // larger search.
        if (spot.polygon && glm::distance(spot.position, point) <= range) return Spot{spot.polygon, OnGround(spot.position)};
    }
    return std::nullopt;
}

Vec3 NavMesh::Slide(const Spot& from, Vec3 to) const {
    const dtQueryFilter filter = FilterFor(Walker::Character);
    std::array<dtPolyRef, 16> visited{};
    int visitedCount = 0;
    Vec3 end = from.position;
    _query->moveAlongSurface(from.polygon, &from.position.x, &to.x, &filter, &end.x, visited.data(), &visitedCount, visited.size());
    return OnGround(end);
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const auto start = Nearest(from, Walker::Character);
    const auto end = Nearest(to, Walker::Character);
    if (!start || !end) return {};

    const dtQueryFilter filter = FilterFor(Walker::Character);
    std::array<dtPolyRef, MAX_PATH_POLYGONS> polygons{};
    int count = 0;
    _query->findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &filter, polygons.data(), &count, polygons.size());

    // Three polygons in a row have two edges between them, so with the start and the end there are
    // at most 4 corners.
    std::vector<Vec3> corners(count + 1);
    int cornerCount = 0;
    _query->findStraightPath(&start->position.x, &end->position.x, polygons.data(), count, &corners[0].x, nullptr, nullptr, &cornerCount,
                             count + 1);
    corners.resize(cornerCount);
    // The first corner is the start itself. A lone one, as when start and end coincide, stays,
    // because an empty result means that an end is too far from the mesh.
    if (cornerCount > 1) corners.erase(corners.begin());
    return corners;
}

} // namespace engine
