#pragma once

namespace engine {

/// Lets scenes and prefabs name the components of every engine module.
void RegisterEngineComponents();

} // namespace engine
