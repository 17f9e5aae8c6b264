/*
 * Walks the UI root's children from the top down to tell full-screen windows whether they are
 * covered, to have them resize, and to find the active name. Opening, closing and state changes
 * all end in UpdateActiveState.
 */
#include "foundation/ui/UIStacker.h"

#include "engine/base/Log.h"
#include "foundation/ui/WindowExtend.h"

namespace pumvale {
namespace {

/// A copy, as the windows that are told something may open and close others.
std::vector<engine::Ref<ui::Widget>> RootChildrenFromTop() {
    const std::vector<ui::Widget*>& children = ui::Stage::root().children();
    return {children.rbegin(), children.rend()};
}

// The search ends at the first visible window. If that one is not a WindowExtend the result is
// null, and the state's name is used.
WindowExtend* TopVisibleGameWindow() {
    for (const auto& child : RootChildrenFromTop())
        if (child.As<ui::Window>() && child->visible()) return child.As<WindowExtend>();
    return nullptr;
}

} // namespace

void UIStacker::OcclusionFullWinUpdate(bool hiddenAll) {
    bool isCovered = hiddenAll;
    for (const auto& child : RootChildrenFromTop()) {
        auto* const window = child.As<IOcclusionFullWin>();
        // The exchange yields the old value and marks the rest as covered: of three open windows
        // the top one gets true and the other two false. A closing window is passed over and
        // covers nothing.
        if (window && (hiddenAll || !window->IsOnClosing())) window->OnOcclusUpdate(!std::exchange(isCovered, true));
    }
}

void UIStacker::AdaptWinValidateSize() {
    for (const auto& child : RootChildrenFromTop())
        if (auto* const window = child.As<IAdaptFullWin>()) window->ValidateSize();
}

void UIStacker::UpdateUIState(std::string state) {
    _curState = std::move(state);
    engine::Log::Info("_curState: {}", _curState);
    UpdateActiveState();
}

void UIStacker::UpdateActiveState() {
    const WindowExtend* top = TopVisibleGameWindow();
    const std::string name = top ? "WIN_" + top->windowId().name() : "STATE_" + _curState;
    if (std::exchange(_curActiveState, name) != name) OnActiveChange(name);
}

} // namespace pumvale
