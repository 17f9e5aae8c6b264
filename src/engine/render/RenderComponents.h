#pragma once

namespace engine {

/// Lets scenes and prefabs use models, cameras, environments, shadows, animators and particle systems.
void RegisterRenderComponents();

} // namespace engine
