#include "engine/ai/tree/MoveTask.h"

#include "engine/ai/nav/NavAgent.h"

namespace engine {

void MoveTask::Describe(Fields& field) {
    field("speed", _speed);
    field("arriveDistance", _arriveDistance);
}

void MoveTask::OnStart() {
    if (!_agent) _agent = owner().GetComponent<NavAgent>();
}

void MoveTask::OnEnd() {
    if (_agent && _agent->destination() == _destination) Stop();
}

bool MoveTask::SetDestination(Vec3 destination) {
    _destination = destination;
    _agent->maxSpeed = _speed.value();
    _agent->SetDestination(destination, _arriveDistance);
    return true;
}

bool MoveTask::HasArrived() {
    _agent->maxSpeed = _speed.value(); // Every update asks this, so a change of speed takes effect on the way.
    return _agent->hasArrived();
}

void MoveTask::Stop() {
    _agent->Stop();
}

} // namespace engine
