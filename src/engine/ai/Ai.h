#pragma once

namespace engine {

/// Lets scenes name the components of this module, and tree files its tasks.
void RegisterAiComponents();

/// The frame loop's: ticks the behaviour trees, then walks the agents.
void UpdateAi();

} // namespace engine
