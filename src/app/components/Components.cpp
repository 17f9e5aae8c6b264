/*
 * Calls the registration function of each group of components, the engine's own first;
 * `Launch::Prepare` runs it before `Launch::Start` loads the first scene.
 */
#include "app/components/Components.h"

#include "engine/app/EngineComponents.h"

namespace pumvale {

void RegisterComponents() {
    engine::RegisterEngineComponents();
    RegisterFoundationComponents();
    RegisterCoreComponents();
    RegisterServiceComponents();
    RegisterGymLabelComponents();
    RegisterManagementComponents();
}

} // namespace pumvale
