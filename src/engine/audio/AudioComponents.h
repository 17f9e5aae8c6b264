#pragma once

namespace engine {

/// Lets scenes and prefabs name the audio source and the listener.
void RegisterAudioComponents();

} // namespace engine
