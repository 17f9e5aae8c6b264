/*
 * Registers the audio source and the listener with the component types together.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void RegisterAudioComponents() {
    ComponentTypes::Add<AudioSource, AudioListener>();
}

} // namespace engine
