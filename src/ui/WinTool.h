#pragma once

#include "foundation/base/DelegateDef.h"
#include "foundation/ui/WindowInfo.h"
#include "ui/WindowId.h"

#include <string>
#include <vector>

namespace pumvale {

/// The table of the game's windows, and shortcuts to the small system windows.
class WinTool {
public:
    /// One row of the table.
    struct Window {
        /// `Constructors` give the arguments with which it can be opened, as in `void(bool, int)`.
        template <class Skin, class Class, class... Constructors>
        static Window Of(WindowKey id) {
            return {id, SkinClass::Of<Skin>(), WindowClass::Of<Class, Constructors...>()};
        }

        WindowKey windowId;
        SkinClass skinType;
        WindowClass windowType;
        bool multiOpen = false;
    };

    /// Binds the packages "Preload", "Gears" and "Game" and registers their windows, once.
    static void RegisterWindows();
    /// Binds the package, unless it was bound before, and registers the windows.
    static void InitWindowPackage(BinderClass binderType, const std::string& packageName, const std::vector<Window>& windows);

    /// Answers a refused action. The new tip replaces one that is still showing.
    static void FlashTip(const std::string& htmlText);

    // No window is registered for these.
    static void ShowConfirm(const std::string& ubbContent, const std::string& title);
    static void Blink(const calleeVoid& onBlink);
    static void BlockTouch(bool block);
    static void ShowAsk(const std::string& /*ubbContent*/, const engine::Action& /*onConfirm*/, const engine::Action& /*onCancel*/) {}

private:
    static inline bool isRegistered = false;
    static inline std::vector<BinderClass> boundPackages;
};

} // namespace pumvale
