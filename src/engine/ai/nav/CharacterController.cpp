/*
 * Moves a character along the main mesh, and enters it in the crowd anew on each update, so that
 * agents see where it stands now.
 */
#include "engine/ai/nav/CharacterController.h"

#include "engine/ai/nav/NavMesh.h"
#include "engine/base/Fields.h"

#include <recastnavigation/DetourCrowd.h>

namespace engine {

void CharacterController::Move(Vec3 offset) {
    const NavMesh* mesh = NavMesh::Main();
    if (!mesh) return transform().Translate(offset);
    // With no polygon in reach the character stays where it is.
    if (const auto spot = mesh->Nearest(transform().position(), Walker::Character))
        transform().SetPosition(mesh->Slide(*spot, spot->position + offset));
}

void CharacterController::Describe(Fields& field) {
    field("radius", radius);
}

void CharacterController::OnUpdate() {
    // This comes before `_mesh` changes, because the index belongs to the old mesh's crowd.
    LeaveCrowd();
    _mesh = NavMesh::Main();
    if (!_mesh) return;
    // After a rebuild, a zero move is enough to snap it to the nearest polygon left.
    if (std::exchange(_meshVersion, _mesh->version()) != _mesh->version()) Move(Vec3(0));

    // To the crowd it is someone who stands here for this frame.
    const Vec3 position = transform().position();
    const dtCrowdAgentParams params{.radius = radius, .height = 1, .collisionQueryRange = NavMesh::BLIND_RANGE};
    _index = _mesh->_crowd->addAgent(&position.x, &params);
}

void CharacterController::LeaveCrowd() {
    if (_mesh && _index >= 0) _mesh->_crowd->removeAgent(_index);
    _index = -1;
}

} // namespace engine
