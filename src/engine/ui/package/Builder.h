#pragma once

#include "engine/ui/package/Element.h"
#include "engine/ui/package/Package.h"
#include "engine/ui/package/Scope.h"

namespace engine::ui {

/// Makes the widgets of one component from its file.
class Builder {
public:
    /// Throws a `DataError` that names the file and the line, and then leaves no widget behind.
    static Ref<Panel> Build(const Package::Item& item);

private:
    /// An attribute, and the element or style that gave it.
    struct Given {
        const Element* place;
        const Element::Attribute* attribute;
    };

    explicit Builder(const Package::Item& item) : _item(item), _package(item.package->shared_from_this()) {}

    Panel& MakeTop() const;
    void FillContainer(Panel& panel, const Element& element, const Scope* outer) const;
    void AddChild(const Element& element, const Scope& scope) const;
    void AddInstance(const Element& element, const Scope& scope) const;
    static void AddController(const Element& element, Panel& panel);

    void Collect(const Element& element, std::vector<Given>& given, int depth) const;
    void ApplyAttributes(Widget& widget, const Element& element, const Scope& scope) const;
    static void ApplyAttribute(Widget& widget, const Given& given, const Scope& scope);
    void FillFields(Panel& component) const;

    const Package::Item& _item;
    std::shared_ptr<const Package> _package;
};

} // namespace engine::ui
