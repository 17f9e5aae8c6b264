/*
 * Walks an object by making it a member of the mesh's Detour crowd. `SetDestination` only notes
 * the target; `BeforeStep` then joins, plans and sets the parameters, the mesh steps the whole
 * crowd, and `AfterStep` copies the outcome to the transform. `_position` ties these together: a
 * transform that differs from it was moved by other code. A standing agent is a member too, so
 * that others avoid it, unless code has placed it.
 */
#include "engine/ai/nav/NavAgent.h"

#include "engine/ai/nav/NavMesh.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"

#include <recastnavigation/DetourCrowd.h>

namespace engine {

namespace {

/// The last stretch is walked straight, heeding nobody, so that an agent always arrives and stops on the very spot.
constexpr float LAST_STRETCH = 1.4f;
constexpr float LOOK_AROUND_RADII = 6;
constexpr float SHORTCUT_RANGE = 30;

// An agent that has crept along for a while squeezes past the others, so that no crowd can block it for good.
constexpr float CREEPING_SHARE = 0.35f;
constexpr float PATIENCE_SECONDS = 0.7f;
constexpr float SQUEEZE_SECONDS = 0.6f;

} // namespace

void NavAgent::Describe(Fields& field) {
    field("radius", radius);
    field("maxSpeed", maxSpeed);
    field("acceleration", acceleration);
    field("turnSpeed", turnSpeed);
}

void NavAgent::SetDestination(Vec3 point, float arriveDistance) {
    // Comes first, since it may drop a destination already reached. An agent that arrived at a
    // point and was then carried off would otherwise not set out for that same point again.
    NoticeIfMoved();
    _arriveDistance = arriveDistance;
    if (_destination == point) return;
    _destination = point;
    _goal.reset();
    _isWalking = true;
    _isPlaced = false;
}

void NavAgent::Stop() {
    if (!_isWalking) return;
    _destination.reset();
    Halt();
}

void NavAgent::OnDisable() {
    Stop();
    Leave();
}

void NavAgent::NoticeIfMoved() {
    if (transform().position() == _position) return;
    _position = transform().position();
    Leave();
    _goal.reset();
    // A walker keeps its destination and plans again from the new place. A stander forgets it, and
    // stays out of the crowd until the next one.
    if (_isWalking) return;
    _destination.reset();
    _isPlaced = true;
}

void NavAgent::BeforeStep(NavMesh& mesh) {
    NoticeIfMoved();
    if (_isPlaced) return;
    if (_mesh != &mesh || _meshVersion != mesh.version()) {
        Leave();
        _goal.reset();
        _mesh = mesh;
        _meshVersion = mesh.version();
    }
    // A walker with a goal but no place is on its last stretch, and must not be drawn back into
    // the crowd.
    if (_index < 0 && !(_isWalking && _goal)) Join();
    if (_index < 0) return;
    if (_isWalking && !_goal) Plan();
    Steer();
}

void NavAgent::Join() {
    const auto spot = _mesh->Nearest(_position, Walker::Agent);
    if (!spot) return;
    const dtCrowdAgentParams params{.radius = radius, .height = 1, .collisionQueryRange = NavMesh::BLIND_RANGE};
    _index = _mesh->_crowd->addAgent(&spot->position.x, &params);
    transform().SetPosition(spot->position);
    _position = transform().position();
}

void NavAgent::Leave() {
    if (_mesh && _index >= 0) _mesh->_crowd->removeAgent(_index);
    _index = -1;
}

void NavAgent::Plan() {
    if (!_destination) return;
    const auto spot = _mesh->Nearest(*_destination, Walker::Agent);
    // The goal stays empty then, so this is tried again before each step.
    if (!spot) return;
    _goal = spot->position;
    _mesh->_crowd->requestMoveTarget(_index, spot->polygon, &spot->position.x);
}

void NavAgent::Steer() {
    dtCrowdAgentParams& params = member().params;
    const bool heedsOthers = _isWalking && _squeezeSeconds <= 0;
    params.maxSpeed = maxSpeed;
    params.maxAcceleration = acceleration;
    params.pathOptimizationRange = SHORTCUT_RANGE;
    // With a radius of 0.7 a walker looks 4.2 around. A stander or squeezer finds no neighbours,
    // so nothing pushes it, while others still see it.
    params.collisionQueryRange = heedsOthers ? radius * LOOK_AROUND_RADII : NavMesh::BLIND_RANGE;
    params.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (heedsOthers && member().nneis > 0 && maxSpeed > 0) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

void NavAgent::AfterStep() {
    if (!_isWalking || !_goal) return;
    const float seconds = Time::delta();
    if (glm::distance(_position, *_goal) < LAST_STRETCH) Leave();
    MoveTo(_index < 0 ? MoveTowards(_position, *_goal, maxSpeed * seconds) : Vec3(member().npos[0], 0, member().npos[2]));
    if (glm::distance(_position, *_goal) <= std::max(_arriveDistance, 0.001f)) return Halt();

    _squeezeSeconds -= seconds;
    _blockedSeconds = glm::length(_velocity) < maxSpeed * CREEPING_SHARE ? _blockedSeconds + seconds : 0;
    // At a `maxSpeed` of 5, creeping means below 1.75. After 0.7 seconds of that the agent heeds
    // nobody for 0.6 and plans its path anew.
    if (_blockedSeconds < PATIENCE_SECONDS) return;
    _blockedSeconds = 0;
    _squeezeSeconds = SQUEEZE_SECONDS;
    _goal.reset();
}

void NavAgent::MoveTo(Vec3 position) {
    _velocity = (position - _position) / Time::delta();
    Quat rotation = transform().rotation();
    if (glm::length(_velocity) > maxSpeed * CREEPING_SHARE)
        rotation = RotateTowards(rotation, LookRotation(_velocity), turnSpeed * Time::delta());
    transform().SetPositionAndRotation(position, rotation);
    // Read back, so that rounding in the transform does not look like a move by someone else.
    _position = transform().position();
}

// Keeps `_destination`, by which `hasArrived` tells an arrival from a `Stop`, which clears it
// first.
void NavAgent::Halt() {
    _isWalking = false;
    _velocity = Vec3(0);
    _blockedSeconds = _squeezeSeconds = 0;
    Leave(); // It joins again, standing, before the next step.
}

dtCrowdAgent& NavAgent::member() const {
    return *_mesh->_crowd->getEditableAgent(_index);
}

} // namespace engine
