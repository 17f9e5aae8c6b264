/*
 * Finds widgets by path and tells what they show. Windows and overlays are gathered afresh by
 * `ShownPanes` at each call, so an answer holds for the current frame and the pointers are not for
 * keeping. `WidgetAt` goes down from a pane step by step, and `PathOf` climbs from a widget until
 * it meets one.
 */
#include "playtest/Widgets.h"

#include "engine/app/Application.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Text.h"
#include "engine/ui/Ui.h"
#include "foundation/ui/WindowExtend.h"
#include "platform/Overlays.h"
#include "playtest/Refusal.h"

#include <span>

namespace playtest {
namespace {

using namespace engine;

struct NamedPane {
    std::string name;
    ui::Panel* pane;
};

std::string NameOf(const pumvale::WindowExtend& window) {
    return window.windowId().name();
}

// The windows come in the order of the stage's children and the two overlays after them, which
// keeps the list bottom to top. A window without a content pane is left out, as there would be
// nothing to look into.
std::vector<NamedPane> ShownPanes() {
    std::vector<NamedPane> panes;
    for (ui::Widget* child : ui::Stage::root().children())
        if (const auto* window = dynamic_cast<pumvale::WindowExtend*>(child); window && window->isShown() && window->contentPane())
            panes.push_back({NameOf(*window), window->contentPane()});
    for (const std::string_view name : {platform::CONSENT_OVERLAY, platform::ADVERT_OVERLAY})
        if (ui::Panel* overlay = platform::FindOverlay(name)) panes.push_back({std::string(name), overlay});
    return panes;
}

ui::Panel* FindPane(std::string_view name) {
    // Starts with an overlay of that name, so one that `ShownPanes` does not list can be reached
    // too. Of several windows with the same name the last match wins, which is the topmost.
    ui::Panel* topmost = platform::FindOverlay(name);
    for (const NamedPane& shown : ShownPanes())
        if (shown.name == name) topmost = shown.pane;
    return topmost;
}

ui::Widget* ChildOf(ui::Widget& parent, std::string_view step) {
    const auto* panel = dynamic_cast<ui::Panel*>(&parent);
    if (!panel) return nullptr;
    // A step that reads as a number is always an index, so a child whose name is a number cannot
    // be reached by it. An index out of range gives null, like an unknown name.
    const std::optional<int> index = ParseNumber<int>(step);
    if (!index) return panel->GetChild(step);
    return *index >= 0 && *index < panel->childCount() ? &panel->GetChildAt(*index) : nullptr;
}

} // namespace

std::vector<std::string> ShownWindows() {
    std::vector<std::string> names;
    for (const NamedPane& shown : ShownPanes()) names.emplace_back(shown.name);
    return names;
}

bool WindowTakesTouches(std::string_view name) {
    const ui::Panel* pane = FindPane(name);
    // While the game is paused, only a pane within the stage's overlay counts as taking touches.
    return pane && pane->isOnScreen() && pane->takesTouches() && (!Application::isPaused() || pane->IsInside(ui::Stage::overlay()));
}

ui::Widget& WidgetAt(std::string_view path) {
    const std::vector<std::string_view> steps = Split(path, '/');
    ui::Widget* widget = FindPane(steps[0]);
    if (!widget) Refuse("the window {} is not shown", steps[0]);
    // A path of one step skips this loop and gives the window's own pane.
    for (const std::string_view step : std::span(steps).subspan(1)) {
        widget = ChildOf(*widget, step);
        if (!widget) Refuse("there is no \"{}\" in {}", step, path);
    }
    return *widget;
}

// Stops at a shown pane, so the path begins with the window's name. A widget in no such pane is
// followed up to the topmost parent.
std::string PathOf(const ui::Widget& widget) {
    for (const NamedPane& shown : ShownPanes())
        if (shown.pane == &widget) return std::string(shown.name);
    // A widget without a name appears under its type, which helps a reader but need not lead
    // `WidgetAt` back to it.
    const std::string name = widget.name.empty() ? TypeName(typeid(widget)) : widget.name;
    return widget.parent() ? PathOf(*widget.parent()) + "/" + name : name;
}

// `value` is filled for progress bars only. `pages` gives the current page of each controller by
// its name, and stays empty for a widget that is no panel.
Json Look(const ui::Widget& widget) {
    const Rect rect = widget.globalRect();
    Json pages = Json::Members();
    if (const auto* panel = dynamic_cast<const ui::Panel*>(&widget))
        for (const auto& controller : panel->controllers()) pages.Set(controller->name, controller->page());
    const auto* bar = dynamic_cast<const ui::ProgressBar*>(&widget);
    return Json::Members{{"visible", widget.isOnScreen()},
                         {"touchable", widget.takesTouches()},
                         {"text", widget.text()},
                         {"value", bar ? Json(bar->value()) : Json()},
                         {"pages", pages},
                         {"rect", Json::Array{rect.x, rect.y, rect.width, rect.height}}};
}

} // namespace playtest
