/*
 * Connects rendering to the scene code, which gets the component types by registration and model
 * building through a hook, and so need not call the model code directly.
 */
#include "engine/render/RenderComponents.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasStage.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentTypes::Add<Animator, BlobShadow, Camera, CanvasStage, Environment, MeshRenderer, ParticleSystem>();
    Scene::modelBuilder = [](SceneObject& owner, const DataReader& path) {
        // A path that yields no model leaves the owner as it is.
        const auto model = ReadAs<std::shared_ptr<const Model>>(path);
        if (model) model->Build(owner);
    };
}

} // namespace engine
