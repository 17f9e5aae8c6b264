/*
 * Registers the engine's component types, some directly and those of rendering, audio and AI
 * through their modules' own functions. A new type has to join one of these lists before scenes
 * can name it.
 */
#include "engine/app/EngineComponents.h"

#include "engine/ai/Ai.h"
#include "engine/audio/AudioComponents.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/world/WorldPanel.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentTypes::Add<BoxCollider, SphereCollider, Body, VirtualCamera, CameraBrain, ui::WorldPanel>();
    RegisterRenderComponents();
    RegisterAudioComponents();
    RegisterAiComponents();
}

} // namespace engine
