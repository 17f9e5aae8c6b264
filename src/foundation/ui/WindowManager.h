#pragma once

#include "foundation/ui/WindowExtend.h"

namespace pumvale {

/// The registry of windows, through which each is opened and closed by its id. A request that cannot be met is a warning.
class WindowManager {
public:
    static void Register(WindowKey windowId, std::string packageName, BinderClass binderType, SkinClass uiType, WindowClass windowType,
                         bool multiOpen = false);
    /// Null, after a warning, for an id that is not registered.
    static const WindowInfo* GetWindowInfo(WindowKey windowId);
    static const WindowInfo* GetWindowInfo(std::type_index windowType);

    /// The live instance, or the oldest of several; null when there is none.
    static WindowExtend* GetWindow(std::string_view uuid);
    static WindowExtend* GetWindow(WindowKey windowId);
    /// The uuids of the live instances, oldest first.
    static std::vector<std::string> GetWindows(WindowKey windowId);

    template <class Window>
    static std::vector<Window*> GetWindows(WindowKey windowId) {
        std::vector<Window*> windows;
        for (const std::string& uuid : GetWindows(windowId))
            if (auto* window = dynamic_cast<Window*>(GetWindow(uuid))) windows.push_back(window);
        return windows;
    }

    static bool HasWindowInStage();
    /// Asked to show, and still waiting for its package.
    static bool IsOpening(WindowKey windowId);
    /// Showing, or hidden but kept.
    static bool IsOpened(WindowKey windowId);
    static bool IsClosing(WindowKey windowId);

    /// Makes the window, or shows a kept one again. The values must be of the types of one of its registered constructors.
    template <class... Values>
    static void Open(WindowKey windowId, Values... values) {
        Open(windowId, engine::Action(), WindowArgs{std::any(detail::PassedAs<Values>(std::move(values)))...});
    }
    /// `onOpened` runs once, as the show animation starts.
    static void Open(WindowKey windowId, engine::Action onOpened, const WindowArgs& values);

    /// Hides the window, and then disposes it unless `onlyHideWhenClose`. One that is hidden already is disposed at once.
    static void Close(std::string_view uuid, bool onlyHideWhenClose = false);
    static void Close(WindowKey windowId, bool onlyHideWhenClose = false);
};

} // namespace pumvale
