/*
 * Fills the WindowManager's table and offers shortcuts that open or close windows by id.
 * RegisterWindows hands each package to InitWindowPackage, which binds it if needed and then
 * registers its rows. A shortcut's arguments have to fit the constructor signature given in the
 * window's row.
 */
#include "ui/WinTool.h"

#include "core/boot/PreloadWindow.h"
#include "foundation/ui/WindowManager.h"
#include "ui/game/GameBinder.h"
#include "ui/game/UIPopupChallengeWarningFrame.h"
#include "ui/game/UIPopupSettlementFrame.h"
#include "ui/game/UIPumvaleFrame.h"
#include "ui/game/UIRaceFrame.h"
#include "ui/game/UIRateUsAskFrame.h"
#include "ui/game/UISettingFrame.h"
#include "ui/game/UISettlementFrame.h"
#include "ui/gears/GearsBinder.h"
#include "ui/gears/UIFlashTipFrame.h"
#include "ui/hud/PumvaleFrameWindow.h"
#include "ui/offers/PopupChallengeWarningFrameWindow.h"
#include "ui/offers/PopupDopingFrameWindow.h"
#include "ui/offers/PopupMoneyFrameWindow.h"
#include "ui/offers/PopupPropertyFrameWindow.h"
#include "ui/preload/PreloadBinder.h"
#include "ui/preload/UIFullBannerRootFrame.h"
#include "ui/preload/UIPreloadFrame.h"
#include "ui/race/PopupSettlementFrameWindow.h"
#include "ui/race/RaceFrameWindow.h"
#include "ui/race/SettlementFrameWindow.h"
#include "ui/system/FlashTipWindow.h"
#include "ui/system/FullBannerRootWindow.h"
#include "ui/system/RateUsAskWindow.h"
#include "ui/system/SettingWindow.h"

#include <algorithm>
#include <utility>

namespace pumvale {

void WinTool::RegisterWindows() {
    using namespace UI::Game;
    using namespace UI::Gears;
    using namespace UI::Preload;
    using enum WindowId;

    // The flag is set in the same step that tests it, so a repeated call returns before it touches
    // any package.
    if (std::exchange(isRegistered, true)) return;
    InitWindowPackage(&PreloadBinder::BindAll, "Preload",
                      {
                          Window::Of<UIFullBannerRootFrame, FullBannerRootWindow>(FULL_ROOT),
                          Window::Of<UIPreloadFrame, PreloadWindow>(PRELOAD),
                      });
    // The signature matches the text that FlashTip passes to Open; a change to one needs the same
    // change to the other.
    InitWindowPackage(&GearsBinder::BindAll, "Gears", {Window::Of<UIFlashTipFrame, FlashTipWindow, void(std::string)>(FLASH_TIP)});
    // SETTLEMENT is opened with a RaceResult and DOPING_POPUP with an int, while the other rows
    // here name no arguments. Window::Of leaves multiOpen at false for all of them.
    InitWindowPackage(&GameBinder::BindAll, "Game",
                      {
                          Window::Of<UIPumvaleFrame, PumvaleFrameWindow>(GAME),
                          Window::Of<UISettlementFrame, SettlementFrameWindow, void(RaceResult)>(SETTLEMENT),
                          Window::Of<UIRaceFrame, RaceFrameWindow>(RACE),
                          Window::Of<UIPopupMoneyFrame, PopupMoneyFrameWindow>(MONEY_POPUP),
                          Window::Of<UIPopupDopingFrame, PopupDopingFrameWindow, void(int)>(DOPING_POPUP),
                          Window::Of<UIPopupPropertyFrame, PopupPropertyFrameWindow>(PROPERTY_POPUP),
                          Window::Of<UIPopupSettlementFrame, PopupSettlementFrameWindow>(SETTLEMENT_POPUP),
                          Window::Of<UIRateUsAskFrame, RateUsAskWindow>(RATE_US),
                          Window::Of<UISettingFrame, SettingWindow>(SETTING),
                          Window::Of<UIPopupChallengeWarningFrame, PopupChallengeWarningFrameWindow>(POWER_WARNING_POPUP),
                      });
}

// Packages are told apart by their binder function, not by name: two calls with the same binder
// and different names bind once, but register their rows under each name.
void WinTool::InitWindowPackage(BinderClass binderType, const std::string& packageName, const std::vector<Window>& windows) {
    // Binding a package again would undo what has been bound over some of its items since, as the boost buttons are.
    if (std::ranges::find(boundPackages, binderType) == boundPackages.end()) {
        boundPackages.push_back(binderType);
        binderType();
    }
    // Registration stands outside the check, so a later call can add windows to a package that is
    // already bound.
    for (const Window& window : windows)
        WindowManager::Register(window.windowId, packageName, binderType, window.skinType, window.windowType, window.multiOpen);
}

void WinTool::FlashTip(const std::string& htmlText) {
    // The text is handed over on opening, so the old tip is closed and a new one opened.
    WindowManager::Close(WindowId::FLASH_TIP);
    WindowManager::Open(WindowId::FLASH_TIP, htmlText);
}

void WinTool::ShowConfirm(const std::string& ubbContent, const std::string& title) {
    WindowManager::Open(WindowId::CONFIRM, ubbContent, title);
}

void WinTool::Blink(const calleeVoid& onBlink) {
    WindowManager::Open(WindowId::WIN_SWEEP, onBlink);
}

void WinTool::BlockTouch(bool block) {
    // No count is kept here: one call with false asks for the close, however many calls with true
    // came before.
    if (block)
        WindowManager::Open(WindowId::TOUCH_BLOCK);
    else
        WindowManager::Close(WindowId::TOUCH_BLOCK);
}

} // namespace pumvale
