#pragma once

namespace engine {

/// One turn of the game, with everything in its fixed order. It needs no window and draws nothing.
void RunFrame(float seconds);

/// Tells everyone of the quit, writes the saves and takes the world down.
void ShutDown();

} // namespace engine
