/*
 * Binds the boost button classes on the first call only, and CreateObject goes through that step
 * so that no panel is created before they are bound.
 */
#include "ui/QuonUIPanelBinder.h"

#include "services/ads/widgets/BoostButtons.h"

#include <utility>

namespace pumvale {

void QuonUIPanelBinder::BindAll() {
    if (std::exchange(hasBinded, true)) return;
    ui::Factory::Bind<AdMoneyBtn, ADUnlimitedFatigueBtn, ADExerciseSpeedBtn, ADAutoWorkoutBtn, ADAutoSpendMoneyBtn>();
}

engine::Ref<ui::Panel> QuonUIPanelBinder::CreateObject(std::string_view packageName, std::string_view componentName) {
    BindAll();
    return ui::Factory::Create(packageName, componentName);
}

} // namespace pumvale
