/*
 * Turns an enabled shape into a `Footprint` once it rests, and marks the mesh's tiles around it as
 * stale.
 */
#include "engine/ai/nav/NavShape.h"

#include "engine/ai/nav/NavMesh.h"
#include "engine/base/Fields.h"

namespace engine {

bool Footprint::Contains(Vec2 point, float margin) const {
    const Vec2 offset = point - center;
    // Turns the offset into the shape's own frame and scales it so that the edge lies at 1. With
    // axis (0, 1), half size (2, 1) and no margin, the offset (0, 2) becomes (1, 0), just on the
    // edge.
    const Vec2 local = Vec2(glm::dot(offset, axis), offset.y * axis.x - offset.x * axis.y) / (halfSize + margin);
    return round ? glm::dot(local, local) <= 1 : std::abs(local.x) <= 1 && std::abs(local.y) <= 1;
}

Vec2 Footprint::Reach() const {
    const Vec2 turn = glm::abs(axis);
    return turn * halfSize.x + Vec2(turn.y, turn.x) * halfSize.y;
}

void NavShape::Describe(Fields& field) {
    field("size", size);
    field("center", center);
    field("round", round);
}

void NavShape::OnDisable() {
    Lay(std::nullopt);
}

void NavShape::Settle(bool evenIfMoving) {
    const std::uint32_t version = transform().worldVersion();
    const bool wasMoving = std::exchange(_isMoving, std::exchange(_seenVersion, version) != version);
    // While it moves, the last footprint stays. If the version goes 5, 6, 6, 6, the second frame
    // sees a move, the third lays the footprint and the fourth has nothing to do.
    if (!evenIfMoving && (_isMoving || (_laid && !wasMoving))) return;

    const Vec3 middle = transform().TransformPoint({center.x, 0, center.y});
    const Vec3 right = transform().right();
    const Vec3 scale = glm::abs(transform().worldScale());
    Lay(Footprint{{middle.x, middle.z}, Normalized(Vec2(right.x, right.z)), size * Vec2(scale.x, scale.z) / 2.0f, round, ground()});
}

void NavShape::Lay(std::optional<Footprint> footprint) {
    if (footprint == _laid) return;
    if (NavMesh* mesh = NavMesh::Main()) {
        // Both the ground it leaves and the ground it takes must be rebuilt.
        if (_laid) mesh->Invalidate(*_laid);
        if (footprint) mesh->Invalidate(*footprint);
    }
    _laid = footprint;
}

void NavFloor::Describe(Fields& field) {
    NavShape::Describe(field);
    field("agentsOnly", agentsOnly);
}

} // namespace engine
