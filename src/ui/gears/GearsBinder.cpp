/*
 * Registers the three component classes of the Gears package with the UI factory.
 */
#include "ui/gears/GearsBinder.h"

#include "ui/gears/UIFlashTipFrame.h"
#include "ui/gears/UIPrefabEffectWrapper.h"
#include "ui/gears/UIQuonSettleEffect.h"

namespace pumvale::UI::Gears {

void GearsBinder::BindAll() {
    ui::Factory::Bind<UIFlashTipFrame, UIPrefabEffectWrapper, UIQuonSettleEffect>();
}

} // namespace pumvale::UI::Gears
