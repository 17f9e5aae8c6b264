/*
 * Registers the package's component classes with the UI factory in a single call. Each class
 * listed carries its own URL. PadLabel is absent because it has none: it is only the base of
 * several pad labels in the list.
 */
#include "ui/gamescene/GameSceneBinder.h"

#include "ui/gamescene/UICleanTimeCom.h"
#include "ui/gamescene/UIConductorSitCom.h"
#include "ui/gamescene/UICutTicketTimeCom.h"
#include "ui/gamescene/UIDrinkUnlockCom.h"
#include "ui/gamescene/UIMoneyCom.h"
#include "ui/gamescene/UINumTipsCom.h"
#include "ui/gamescene/UIOfficeUnlockCom.h"
#include "ui/gamescene/UIPowerUpCom.h"
#include "ui/gamescene/UIRidesLevelUpCom.h"
#include "ui/gamescene/UIRidesUnlockCom.h"
#include "ui/gamescene/UIStaffUnlockCom.h"
#include "ui/gamescene/UITipsCom.h"
#include "ui/gamescene/UIVIPHeadCom.h"
#include "ui/gamescene/UIVendingScreenCom.h"

namespace pumvale::UI::GameScene {

void GameSceneBinder::BindAll() {
    // UIMoneyCom means this namespace's class here, not the one in UI::Game. A new component of
    // the package has to be added to this list to be bound with the rest.
    ui::Factory::Bind<UIConductorSitCom, UIRidesUnlockCom, UIVendingScreenCom, UINumTipsCom, UITipsCom, UICleanTimeCom, UIPowerUpCom,
                      UIOfficeUnlockCom, UIStaffUnlockCom, UIDrinkUnlockCom, UIRidesLevelUpCom, UIMoneyCom, UICutTicketTimeCom,
                      UIVIPHeadCom>();
}

} // namespace pumvale::UI::GameScene
