#pragma once

#include "engine/ui/package/Property.h"

#include <vector>

namespace engine::ui {

class Controller;
class Element;
class Panel;
class Widget;

/// A controller and some of its pages, as in "ctrlState:busy,done".
struct PageSet {
    Controller* controller = nullptr;
    std::vector<bool> pages;
};

/// What the names inside a container of a component's file refer to. A name that refers to nothing is an error of the element `place`.
struct Scope {
    Panel& panel;
    const Scope* outer = nullptr;

    /// A controller of this container, or of the nearest one round it that has such a one.
    Controller& FindController(std::string_view name, const Element& place) const;
    PageSet FindPages(std::string_view condition, const Element& place) const;
    /// The widgets that the element's "target" names, each by a path of child names; without one, the container itself.
    std::vector<Widget*> FindTargets(const Element& place) const;
};

/// The attribute or controller of that name.
Slot FindSlot(Widget& widget, std::string_view name, const Element& place);

} // namespace engine::ui
