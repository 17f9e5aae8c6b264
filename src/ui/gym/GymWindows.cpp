/*
 * Ties each gym window to its skin and its id, and opens the HUD together with the walking stick.
 * Register has to run before OpenHud, which opens the HUD by the id registered there.
 */
#include "ui/gym/GymWindows.h"

#include "foundation/ui/WindowManager.h"
#include "ui/WinTool.h"
#include "ui/game/GameBinder.h"
#include "ui/game/UIBuildFrame.h"
#include "ui/game/UIFitnessFrame.h"
#include "ui/game/UIFitnessPlanFrame.h"
#include "ui/game/UIGameFrame.h"
#include "ui/game/UIHRFrame.h"
#include "ui/game/UIItemBoxFrame.h"
#include "ui/game/UISuitcaseFrame.h"
#include "ui/game/UISupermeFrame.h"
#include "ui/game/UIUnlockStaffFrame.h"
#include "ui/game/UIWalkStick.h"
#include "ui/gym/BuildFrameWindow.h"
#include "ui/gym/FitnessPlanWindow.h"
#include "ui/gym/FitnessWindow.h"
#include "ui/gym/GameFrameWindow.h"
#include "ui/gym/HRFrameWindow.h"
#include "ui/gym/ItemBoxWindow.h"
#include "ui/gym/StaffUnlockWindow.h"
#include "ui/gym/SuitcaseWindow.h"
#include "ui/gym/SupermeFrameWindow.h"

namespace pumvale {

using namespace UI::Game;

void GymWindows::Register() {
    using enum WindowId;
    using Window = WinTool::Window;

    // Each entry names the skin, the window class and the id, and the signatures list the
    // arguments it can be opened with. They have to match the constructors: HR has `void()` and
    // `void(int)` because HRFrameWindow has both, and BUILD_RIDES takes the machine and the
    // purpose that the HUD passes. An entry with no signature is opened without arguments. A new
    // constructor that callers should reach needs its signature here too.
    WinTool::InitWindowPackage(&GameBinder::BindAll, "Game",
                               {
                                   Window::Of<UIFitnessPlanFrame, FitnessPlanWindow, void(Customer*)>(FITNESS_PLAN),
                                   Window::Of<UIFitnessFrame, FitnessWindow, void(), void(Customer*)>(FITNESS),
                                   Window::Of<UISuitcaseFrame, SuitcaseWindow>(SUIT_CASE),
                                   Window::Of<UIBuildFrame, BuildFrameWindow, void(FitnessFacilities*, int)>(BUILD_RIDES),
                                   Window::Of<UIUnlockStaffFrame, StaffUnlockWindow, void(int, RidesInst*)>(STAFF_UNLOCK),
                                   Window::Of<UIItemBoxFrame, ItemBoxWindow, void(int)>(ITEM_BOX),
                                   Window::Of<UIHRFrame, HRFrameWindow, void(), void(int)>(HR),
                                   Window::Of<UISupermeFrame, SupermeFrameWindow, void(Customer*)>(SUPERME),
                                   Window::Of<UIGameFrame, GameFrameWindow>(GymWindowId::GYM_HUD),
                               });
}

ui::Joystick& GymWindows::OpenHud() {
    WindowManager::Open(GymWindowId::GYM_HUD);
    ui::Joystick& stick = *UIWalkStick::CreateInstance();
    stick.name = "joystick";
    // Child 0 is the lowest layer, so the HUD and the other windows on the stage lie above the
    // stick.
    ui::Stage::root().AddChildAt(stick, 0);
    // Has to follow AddChildAt, since there is no parent to fill before it.
    stick.FillParent();
    return stick;
}

} // namespace pumvale
