#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Instances.h"

#include <optional>

struct dtCrowdAgent;

namespace engine {

class NavMesh;

/// Walks its object over the `NavMesh` to a destination, round walls and other agents, and turns it the way it goes.
/// One that stands is never pushed. One that code has put somewhere, on a machine for instance, stays there until its next destination.
///
/// Fields: `radius`, `maxSpeed`, `acceleration` and `turnSpeed` (degrees a second).
class NavAgent final : public Component, public Instances<NavAgent> {
public:
    float radius = 0.7f;
    float maxSpeed = 5;
    float acceleration = 50;
    float turnSpeed = 600;

    /// Heads for the point of the mesh that is nearest to `point`, and halts within `arriveDistance` of it.
    void SetDestination(Vec3 point, float arriveDistance = 0);
    /// Halts where it is. An agent that has arrived still counts as arrived.
    void Stop();

    /// Empty once it has been stopped short or put elsewhere.
    std::optional<Vec3> destination() const { return _destination; }
    bool hasArrived() const { return _destination && !_isWalking; }
    bool canMove() const { return _isWalking; }
    Vec3 velocity() const { return _velocity; }

    void Describe(Fields& field) override;

protected:
    void OnDisable() override;

private:
    friend class NavMesh;

    void BeforeStep(NavMesh& mesh);
    void AfterStep();
    void NoticeIfMoved();
    void Join();
    void Leave();
    void Plan();
    void Steer();
    void Halt();
    void MoveTo(Vec3 position);
    dtCrowdAgent& member() const;

    Ref<NavMesh> _mesh;
    int _meshVersion = 0;
    /// Its place in the crowd, or -1.
    int _index = -1;
    /// Where it last left its object; anywhere else means that someone else moved that.
    Vec3 _position{0};
    Vec3 _velocity{0};

    std::optional<Vec3> _destination;
    /// The destination on the mesh; empty until a path has been asked for.
    std::optional<Vec3> _goal;
    float _arriveDistance = 0;
    bool _isWalking = false;
    bool _isPlaced = true;
    float _blockedSeconds = 0;
    float _squeezeSeconds = 0;
};

} // namespace engine
