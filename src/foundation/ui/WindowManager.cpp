/*
 * Keeps one list of registered window infos and one of live windows, each with its opening, opened
 * and closing flags. An id must be registered before Open, which makes a window or takes the kept
 * one, marks its record and then shows it. The window's onOpened and onClosed events later move
 * the record on. Lookups through FindInstance drop emptied records first, so a record pointer must
 * not be held across another lookup or an added window.
 */
#include "foundation/ui/WindowManager.h"

#include "engine/base/Log.h"

#include <deque>

namespace pumvale {
namespace {

using engine::Log;
using engine::Ref;

/// A live window, and how far it has come.
struct Instance {
    Ref<WindowExtend> window;
    bool isOpening = false;
    bool isOpened = false;
    bool isClosing = false;
};

/// A deque, as windows point at their records.
std::deque<WindowInfo> registry;
std::vector<Instance> instances;

template <class Wanted>
const WindowInfo* FindInfo(Wanted wanted) {
    const auto found = std::ranges::find_if(registry, wanted);
    return found == registry.end() ? nullptr : &*found;
}

/// Good only until the next window is opened or closed.
template <class Wanted>
Instance* FindInstance(Wanted wanted) {
    // Closing only empties a record's window; the record itself goes here, before the predicate
    // dereferences it. Erasing keeps the order, so the first match is the oldest.
    std::erase_if(instances, [](const Instance& instance) { return !instance.window; });
    const auto found = std::ranges::find_if(instances, [&](const Instance& instance) { return wanted(*instance.window); });
    return found == instances.end() ? nullptr : &*found;
}

Instance* InstanceOf(std::string_view uuid) {
    return FindInstance([uuid](const WindowExtend& window) { return window.uuid == uuid; });
}

/// Null also for a multi-open id, which has no state of its own.
Instance* SoleInstanceOf(WindowKey id) {
    return FindInstance([id](const WindowExtend& window) { return window.windowId() == id && !window.windowInfo->multiOpen; });
}

// The member pointer picks the flag to read. Without a live window, or for a multi-open id, the
// answer is false.
bool HasState(WindowKey id, bool Instance::*state) {
    const Instance* instance = SoleInstanceOf(id);
    return instance && instance->*state;
}

void Refuse(std::string_view why, WindowKey id) {
    Log::Warning("@WindowManager {} {}", why, id.name());
}

// Marks the record at once and leaves the rest to a handler on the window. That handler clears the
// event, so a kept window that is opened again does not run the callback of an earlier opening.
void BeginOpening(Instance& instance, engine::Action onOpened) {
    instance.isOpening = true;
    WindowExtend* const window = instance.window;
    window->onOpened += {window, [window, onOpened = std::move(onOpened)] {
                             // The record is found again by uuid, as windows opened or closed
                             // meanwhile may have moved it within the vector. Assigning a whole
                             // new record also resets isOpening.
                             window->onOpened.Clear();
                             *InstanceOf(window->uuid) = {.window = window, .isOpened = true};
                             // Runs last, so that a callback which closes this window finds it
                             // opened and is not refused.
                             onOpened();
                         }};
}

void BeginClosing(Instance& instance) {
    instance.isClosing = true;
    WindowExtend* const window = instance.window;
    window->onClosed += {window, [window] {
                             window->onClosed.Clear();
                             Instance* const closed = InstanceOf(window->uuid);
                             closed->isClosing = false;
                             // A window that is only hidden keeps its record with isOpened still
                             // true, which lets the next Open find it and call ReShow.
                             if (!window->onlyHideWhenClose) closed->window = nullptr;
                         }};
}

} // namespace

void WindowManager::Register(WindowKey windowId, std::string packageName, BinderClass binderType, SkinClass uiType, WindowClass windowType,
                             bool multiOpen) {
    // A second registration of an id changes nothing: the first stays in force.
    if (FindInfo([windowId](const WindowInfo& info) { return info.windowId == windowId; })) return Refuse("registered", windowId);
    registry.push_back({windowId, std::move(packageName), binderType, uiType, windowType, multiOpen});
}

const WindowInfo* WindowManager::GetWindowInfo(WindowKey windowId) {
    const WindowInfo* found = FindInfo([windowId](const WindowInfo& info) { return info.windowId == windowId; });
    if (!found) Refuse("unregister", windowId);
    return found;
}

// If several ids share the class, the first registered wins. Unlike the lookup by id, a miss gives
// no warning.
const WindowInfo* WindowManager::GetWindowInfo(std::type_index windowType) {
    return FindInfo([windowType](const WindowInfo& info) { return info.windowType.type == windowType; });
}

WindowExtend* WindowManager::GetWindow(std::string_view uuid) {
    const Instance* instance = InstanceOf(uuid);
    return instance ? instance->window.get() : nullptr;
}

WindowExtend* WindowManager::GetWindow(WindowKey windowId) {
    const Instance* instance = FindInstance([windowId](const WindowExtend& window) { return window.windowId() == windowId; });
    return instance ? instance->window.get() : nullptr;
}

std::vector<std::string> WindowManager::GetWindows(WindowKey windowId) {
    std::vector<std::string> uuids;
    // This loop does not go through FindInstance, so it has to skip emptied records itself.
    for (const Instance& instance : instances)
        if (instance.window && instance.window->windowId() == windowId) uuids.push_back(instance.window->uuid);
    return uuids;
}

bool WindowManager::HasWindowInStage() {
    return FindInstance(std::mem_fn(&WindowExtend::onStage)) != nullptr;
}

bool WindowManager::IsOpening(WindowKey windowId) {
    return HasState(windowId, &Instance::isOpening);
}

bool WindowManager::IsOpened(WindowKey windowId) {
    return HasState(windowId, &Instance::isOpened);
}

bool WindowManager::IsClosing(WindowKey windowId) {
    return HasState(windowId, &Instance::isClosing);
}

void WindowManager::Open(WindowKey windowId, engine::Action onOpened, const WindowArgs& values) {
    const WindowInfo* info = GetWindowInfo(windowId);
    if (!info) return;

    // Null for a multi-open id, so opening one twice in a row leaves two records with a window
    // each.
    if (Instance* kept = SoleInstanceOf(windowId)) {
        if (kept->isOpening) return Refuse("can't open opening window", windowId);
        if (kept->isClosing) return Refuse("can't open closing window", windowId);
        if (kept->window->isShowing()) return Refuse("window has added into stage", windowId);
        BeginOpening(*kept, std::move(onOpened));
        return kept->window->ReShow(values);
    }

    WindowExtend& window = info->windowType.create(values);
    // Comes before the record is added, because lookups read the windowInfo of the windows in the
    // list.
    window.SetWindowInfo(*info);
    BeginOpening(instances.emplace_back(window), std::move(onOpened));
    window.Show();
}

void WindowManager::Close(std::string_view uuid, bool onlyHideWhenClose) {
    Instance* const instance = InstanceOf(uuid);
    if (!instance) return;
    WindowExtend& window = *instance->window;

    if (!window.windowInfo->multiOpen) {
        if (instance->isOpening) return Refuse("can't close opening window", window.windowId());
        if (instance->isClosing) return Refuse("can't close closing window", window.windowId());
    }
    // Reached with the flag set only by a multi-open window, whose repeated close is ignored
    // without a warning. Such a window may also be closed while it is opening.
    if (instance->isClosing) return;

    // Stored before Hide, since the onClosed handler reads it to choose between keeping and
    // dropping the record.
    window.onlyHideWhenClose = onlyHideWhenClose;
    if (window.isShowing()) {
        BeginClosing(*instance);
        window.Hide();
    } else if (!onlyHideWhenClose) {
        // Emptied before Dispose, so that a lookup made during the disposal no longer finds this
        // window.
        instance->window = nullptr;
        window.Dispose();
    }
}

void WindowManager::Close(WindowKey windowId, bool onlyHideWhenClose) {
    // Works on a copied list of uuids, because each Close may erase records.
    for (const std::string& uuid : GetWindows(windowId)) Close(uuid, onlyHideWhenClose);
}

} // namespace pumvale
