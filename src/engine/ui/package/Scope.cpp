/*
 * Turns the names in a component's XML into live controllers, pages, widgets and attributes.
 * Controller names are searched outwards through the `outer` chain, while target paths lead down
 * from `panel`. A name that matches nothing goes to `place.Fail`, which must not return, since the
 * code after it uses what was looked up.
 */
#include "engine/ui/package/Scope.h"

#include "engine/ui/motion/Controller.h"
#include "engine/ui/package/Element.h"
#include "engine/ui/package/Syntax.h"
#include "engine/ui/widgets/Panel.h"

#include <fmt/core.h>

namespace engine::ui {

Controller& Scope::FindController(std::string_view name, const Element& place) const {
    if (Controller* controller = panel.GetController(name)) return *controller;
    if (!outer) place.Fail(fmt::format("there is no controller \"{}\"", name));
    return outer->FindController(name, place);
}

PageSet Scope::FindPages(std::string_view condition, const Element& place) const {
    const std::size_t colon = condition.find(':');
    if (colon == std::string_view::npos) place.Fail(fmt::format("expected controller:pages, not \"{}\"", condition));
    Controller& controller = FindController(condition.substr(0, colon), place);

    // One flag per page, all false at first. For pages idle, busy and done, "c:busy,done" gives
    // {false, true, true}; naming a page twice changes nothing.
    PageSet set{&controller, std::vector<bool>(controller.pageCount())};
    for (const std::string_view page : syntax::Items(condition.substr(colon + 1), ',')) {
        const std::optional<int> index = controller.FindPage(page);
        if (!index) place.Fail(fmt::format("the controller \"{}\" has no page \"{}\"", controller.name, page));
        set.pages[*index] = true;
    }
    return set;
}

std::vector<Widget*> Scope::FindTargets(const Element& place) const {
    std::vector<Widget*> targets;
    for (const std::string_view path : syntax::Items(place.Find("target").value_or(""), ' ')) {
        Widget* widget = &panel;
        for (const std::string_view step : syntax::Items(path, '/')) {
            // After a failed step `widget` is null, and so is its cast, so the remaining steps
            // pass through and the error can quote the whole path.
            const auto* container = dynamic_cast<Panel*>(widget);
            widget = container ? container->GetChild(step) : nullptr;
        }
        if (!widget) place.Fail(fmt::format("there is no child \"{}\"", path));
        targets.push_back(widget);
    }
    // A missing and a blank "target" both end up here.
    if (targets.empty()) targets.push_back(&panel);
    return targets;
}

Slot FindSlot(Widget& widget, std::string_view name, const Element& place) {
    const std::optional<Slot> slot = Slot::Find(widget, name);
    if (!slot) place.Fail(fmt::format("unknown attribute \"{}\"", name));
    return *slot;
}

} // namespace engine::ui
