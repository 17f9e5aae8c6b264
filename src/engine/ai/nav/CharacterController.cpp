#include "engine/ai/nav/CharacterController.h"

#include "engine/ai/nav/NavMesh.h"

namespace engine {

void CharacterController::Move(Vec3 offset) {
    const NavMesh* mesh = NavMesh::Main();
    if (!mesh) return transform().Translate(offset);
    if (const auto spot = mesh->Nearest(transform().position(), Walker::Character))
        transform().SetPosition(mesh->Slide(*spot, spot->position + offset));
}

void CharacterController::OnUpdate() {
    const NavMesh* mesh = NavMesh::Main();
    if (mesh && std::exchange(_meshVersion, mesh->version()) != mesh->version()) Move(Vec3(0));
}

} // namespace engine
