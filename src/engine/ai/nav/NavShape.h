#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Instances.h"

#include <optional>

namespace engine {

/// What a shape makes of the ground under it. Where shapes overlap, the later kind wins.
enum class Ground : std::uint8_t { None, AgentsOnly, Floor, Blocked };

/// A turned rectangle or ellipse on the ground. Its points are the world's (x, z).
struct Footprint {
    Vec2 center{0};
    /// Its own x axis.
    Vec2 axis{1, 0};
    Vec2 halfSize{0};
    bool round = false;
    Ground ground = Ground::None;

    bool Contains(Vec2 point, float margin) const;
    /// Half the size of the upright rectangle around it.
    Vec2 Reach() const;
    friend bool operator==(const Footprint&, const Footprint&) = default;
};

/// A patch of the flat ground, which counts for the `NavMesh` while it is enabled. One that moves counts again once it rests.
///
/// Fields: `size` and `center` as [x, z] in the object's own space, and `round` for an ellipse.
class NavShape : public Component, public Instances<NavShape> {
public:
    Vec2 size{1};
    Vec2 center{0};
    bool round = false;

    void Describe(Fields& field) override;

protected:
    void OnDisable() override;
    virtual Ground ground() const = 0;

private:
    friend class NavMesh;

    /// Brings `_laid` up to date, and tells the mesh what changed.
    void Settle(bool evenIfMoving);
    void Lay(std::optional<Footprint> footprint);

    std::optional<Footprint> _laid;
    std::uint32_t _seenVersion = 0;
    bool _isMoving = false;
};

/// Ground to walk on. With `agentsOnly`, a `CharacterController` stays off it.
class NavFloor final : public NavShape {
public:
    bool agentsOnly = false;

    void Describe(Fields& field) override;

private:
    Ground ground() const override { return agentsOnly ? Ground::AgentsOnly : Ground::Floor; }
};

/// Ground that nobody walks on, whatever floor lies there.
class NavObstacle final : public NavShape {
    Ground ground() const override { return Ground::Blocked; }
};

} // namespace engine
