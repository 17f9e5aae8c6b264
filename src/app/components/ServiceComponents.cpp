/*
 * Registers the two ad components and `ThirdInit`, which `PreloadWindow` starts and then asks
 * about consent.
 */
#include "engine/scene/ComponentTypes.h"
#include "services/ads/AdAgent.h"
#include "services/ads/AdCamera.h"
#include "services/sdk/ThirdInit.h"

namespace pumvale {

void RegisterServiceComponents() {
    engine::ComponentTypes::Add<ThirdInit, AdAgent, AdCamera>();
}

} // namespace pumvale
