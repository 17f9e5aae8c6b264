/*
 * Registers eight of the world UI types in a single call, whichever mode was chosen.
 * `GameWorldUIStage` and `NumTipsWorldUI`, from the same folder, are registered in
 * `RegisterCoreComponents` instead.
 */
#include "app/components/Components.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/world/CleanTimeWorldUI.h"
#include "ui/world/ColaVendingScreen.h"
#include "ui/world/CutTicketTimeUIProbe.h"
#include "ui/world/MoneyWorldUI.h"
#include "ui/world/PowerUpWorldUI.h"
#include "ui/world/SuitcaseNumTipsWorlUI.h"
#include "ui/world/TipsWorldUI.h"
#include "ui/world/VipWorldUIProbe.h"

namespace pumvale {

void RegisterGymLabelComponents() {
    engine::ComponentTypes::Add<CleanTimeWorldUI, ColaVendingScreen, CutTicketTimeUIProbe, MoneyWorldUI, PowerUpWorldUI,
                                SuitcaseNumTipsWorlUI, TipsWorldUI, VipWorldUIProbe>();
}

} // namespace pumvale
