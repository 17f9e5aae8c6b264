/*
 * Builds a tree of widgets from the parsed XML of a component. Build makes the top widget, fills
 * it, binds the fields of its class and then calls ConstructFromXML. FillContainer does the same
 * work for the top and for panels written inline, while a tag that is no known kind leads back to
 * Build for another component. Attributes from styles and elements are merged by Collect and
 * applied by ApplyAttributes, where those tied to a controller are only recorded until the
 * controller is applied.
 */
#include "engine/ui/package/Builder.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/package/Syntax.h"
#include "engine/ui/package/TransitionReader.h"

namespace engine::ui {

namespace {

// An element has depth 0 and its styles 1, so a chain of eight styles is allowed, and a style that
// names itself fails at 9.
constexpr int MAX_STYLE_DEPTH = 8;

/// What a tag makes.
struct Kind {
    std::string_view tag;
    Widget& (*make)();
    bool (*matches)(const Widget&);
};

template <class T>
constexpr Kind KindOf(std::string_view tag) {
    // Lambdas that capture nothing turn into plain function pointers, which lets the table below
    // be `constexpr`.
    return {tag, []() -> Widget& { return *Create<T>(); }, [](const Widget& widget) { return dynamic_cast<const T*>(&widget) != nullptr; }};
}

constexpr Kind KINDS[] = {KindOf<Image>("image"), KindOf<Loader>("loader"),        KindOf<Graph>("graph"),      KindOf<Text>("text"),
                          KindOf<Panel>("group"), KindOf<Panel>("panel"),          KindOf<Label>("label"),      KindOf<Button>("button"),
                          KindOf<List>("list"),   KindOf<ProgressBar>("progress"), KindOf<Joystick>("joystick")};

const Kind* FindKind(std::string_view tag) {
    const Kind* found = std::ranges::find(KINDS, tag, &Kind::tag);
    return found == std::end(KINDS) ? nullptr : found;
}

/// Attributes take effect in this order, wherever they are written: the anchor sets the origin, a text is measured in its finished
/// style, a list needs its item before its count, and a page without a value of its own takes the plain one.
int Turn(std::string_view attribute) {
    if (attribute == "anchor") return 0;
    if (attribute.find('.') != std::string_view::npos) return 3;
    return attribute == "text" || attribute == "count" ? 2 : 1;
}

std::vector<std::string> Pages(std::string_view text) {
    std::vector<std::string> pages;
    // "3" gives the pages "0", "1" and "2", whose names equal their indices, while "up,down" gives
    // those two names.
    if (ParseNumber<int>(text))
        for (int count = syntax::Count(text); std::ssize(pages) < count;) pages.push_back(std::to_string(pages.size()));
    else
        for (const std::string_view page : syntax::Items(text, ',')) pages.emplace_back(page);
    return pages;
}

/// The components that are being built, outermost first.
std::vector<const Package::Item*> underConstruction;

} // namespace

Ref<Panel> Builder::Build(const Package::Item& item) {
    // Items are compared by address. Without this check, a component that holds itself, directly
    // or through another, would recurse without end.
    if (std::ranges::count(underConstruction, &item) > 0) item.top->Fail("contains itself");
    const Builder builder(item);
    Panel& component = builder.MakeTop();
    underConstruction.push_back(&item);
    try {
        builder.FillContainer(component, *item.top, nullptr);
        // Fields are looked up among finished children, controllers and transitions, and must be
        // filled before ConstructFromXML, which may use them.
        builder.FillFields(component);
        component.ConstructFromXML();
    } catch (...) {
        underConstruction.pop_back();
        component.Panel::Dispose(); // A bound class's own `Dispose` counts on a finished construction.
        throw;
    }
    underConstruction.pop_back();
    return component;
}

Panel& Builder::MakeTop() const {
    const Kind* kind = FindKind(_item.top->tag);
    if (!kind) _item.top->Fail("is no container");
    // A class registered under the item's id goes before one registered under its name. An item
    // without an id is looked up by name alone.
    Factory::Maker make = _item.id.empty() ? nullptr : Factory::FindExtension("ui://" + _package->id() + _item.id);
    if (!make) make = Factory::FindExtension("ui://" + _package->name() + "/" + _item.name);

    Widget& top = make ? Widget::Adopt(make()) : kind->make();
    auto* panel = dynamic_cast<Panel*>(&top);
    // The class must fit the tag: the one for a `button` has to derive from Button, since the
    // attributes and children that follow are meant for that kind. Without a class, this turns
    // away tags such as `image`, whose widget is no Panel.
    if (!panel || !kind->matches(top)) {
        const std::string problem = make ? "is of another kind than its class " + TypeName(typeid(top)) : "is no container";
        // The qualified call bypasses the class's own `Dispose`, as its construction was never
        // finished.
        top.Widget::Dispose();
        _item.top->Fail(problem);
    }
    top.name = _item.name;
    top._package = _package;
    return *panel;
}

void Builder::FillContainer(Panel& panel, const Element& element, const Scope* outer) const {
    const Scope scope{panel, outer};
    // Controllers come first, wherever they are written, because the attributes of the children
    // look them up by name.
    for (const Element& child : element.children)
        if (child.tag == "controller") AddController(child, panel);
    for (const Element& child : element.children)
        if (child.tag != "controller" && child.tag != "transition") AddChild(child, scope);
    panel.OnChildrenBuilt();
    ApplyAttributes(panel, element, scope);
    // Only now have the children and the panel itself recorded all they tie to these controllers.
    // Nothing glides, so the component starts out on its first pages.
    for (const auto& controller : panel._controllers) controller->Apply(false);
    for (const Element& child : element.children)
        if (child.tag == "transition") panel._transitions.push_back(TransitionReader::Read(child, scope));
}

void Builder::AddChild(const Element& element, const Scope& scope) const {
    const Kind* kind = FindKind(element.tag);
    // Known kinds win, so a component named like one of them cannot be reached by its tag here.
    if (!kind) return AddInstance(element, scope);

    Widget& widget = kind->make();
    widget._package = _package;
    scope.panel.AddChild(widget);
    if (auto* panel = dynamic_cast<Panel*>(&widget)) {
        // Marked before it is filled. An inline panel belongs to the same component, so its scope
        // links to the outer one and can have controllers of its own.
        widget._isInlinePanel = true;
        FillContainer(*panel, element, &scope);
    } else {
        if (!element.children.empty()) element.Fail("can hold no children");
        ApplyAttributes(widget, element, scope);
    }
}

void Builder::AddInstance(const Element& element, const Scope& scope) const {
    const Package::Item* item = Package::FindItem(element.tag, _package.get());
    if (!item) element.Fail("is neither a kind of widget nor a component");
    Panel& instance = *Build(*item);
    scope.panel.AddChild(instance);
    // The instance is already complete, with its own top element's attributes applied, so those
    // written here override them. They are resolved in the surrounding scope.
    ApplyAttributes(instance, element, scope);

    for (const Element& change : element.children) {
        if (change.tag != "set") change.Fail("cannot stand in an instance, which holds only <set>");
        // Targets are searched inside the instance, in a scope without an outer one, but the
        // changes are applied with the surrounding scope, so a controller they name is one of the
        // surrounding component.
        for (Widget* target : Scope{instance}.FindTargets(change)) ApplyAttributes(*target, change, scope);
    }
}

void Builder::AddController(const Element& element, Panel& panel) {
    element.Allow({"name", "pages", "page", "tween"});
    const std::string name(element.Require("name"));
    std::vector<std::string> pages = element.Get("pages", Pages, {});
    if (pages.empty()) element.Fail("has no pages");
    if (panel.GetController(name)) element.Fail("another controller has that name");
    Controller& controller = *panel._controllers.emplace_back(std::make_unique<Controller>(panel, name, std::move(pages)));

    // Without a `page` attribute "0" is looked up, which is the first page unless another bears
    // that name.
    const std::optional<int> first = controller.FindPage(element.Find("page").value_or("0"));
    if (!first) element.Fail("\"page\" is none of its pages");
    // Set directly rather than by SetPage: nothing is tied to the controller yet, and
    // FillContainer applies it when all is.
    controller._page = *first;
    element.Blame("tween", [&] {
        // The first item is the duration and the second, if there is one, the easing. With no
        // `tween` the duration stays 0 and pages change at once.
        const std::vector<std::string_view> tween = syntax::Items(element.Find("tween").value_or(""), ' ');
        if (!tween.empty()) controller._glideDuration = syntax::Seconds(tween[0]);
        if (tween.size() > 1) controller._glideEase = syntax::Easing(tween[1]);
    });
}

void Builder::Collect(const Element& element, std::vector<Given>& given, int depth) const {
    if (depth > MAX_STYLE_DEPTH) element.Fail("is its own style");
    // Styles are collected before the element's own attributes, and a later style after an earlier
    // one, so that the nearer value is the last to arrive.
    for (const std::string_view styleName : syntax::Items(element.Find("style").value_or(""), ' ')) {
        const Element* style = _package->FindStyle(styleName);
        if (!style) element.Fail(fmt::format("there is no style \"{}\"", styleName));
        Collect(*style, given, depth + 1);
    }
    for (const Element::Attribute& attribute : element.attributes) {
        const std::string& name = attribute.name;
        // These describe the element and not the widget: the styles just followed, a style's own
        // name, the id of a component and the target of a `set`.
        const bool isAboutElement = name == "style" || (name == "name" && depth > 0) || (name == "id" && &element == _item.top.get()) ||
                                    (name == "target" && element.tag == "set");
        if (isAboutElement) continue;
        // The later value replaces the earlier one: a style with size 20 and colour red, on an
        // element with colour blue, leaves size 20 and colour blue.
        std::erase_if(given, [&name](const Given& earlier) { return earlier.attribute->name == name; });
        given.push_back({&element, &attribute});
    }
}

void Builder::ApplyAttributes(Widget& widget, const Element& element, const Scope& scope) const {
    std::vector<Given> given;
    // A style named like the tag is the default for that tag. It goes in first, so named styles
    // and the element itself override it.
    if (const Element* style = _package->FindStyle(element.tag)) Collect(*style, given, 1);
    Collect(element, given, 0);
    // Written as `text.mode`, `size`, `text`, `anchor`, they run as `anchor`, `size`, `text`,
    // `text.mode`. The stable sort keeps the order of those with equal turns.
    std::ranges::stable_sort(given, {}, [](const Given& one) { return Turn(one.attribute->name); });
    // Blame gets the element on which the attribute was written, which may be a style and not the
    // widget's own element.
    for (const Given& one : given) one.place->Blame(one.attribute->name, [&] { ApplyAttribute(widget, one, scope); });
}

void Builder::ApplyAttribute(Widget& widget, const Given& given, const Scope& scope) {
    const Element& place = *given.place;
    const std::string_view name = given.attribute->name, text = given.attribute->value;
    if (name == "name") {
        widget.name = text;
    } else if (name == "show") {
        for (const std::string_view condition : syntax::Items(text, ' ')) {
            // Each condition is recorded with its own controller, and the widget is hidden or
            // shown only when that controller is applied.
            PageSet set = scope.FindPages(condition, place);
            set.controller->_showings.push_back({widget, std::move(set.pages)});
        }
    } else if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
        // In `color.state`, what precedes the first dot is the attribute and the rest is the
        // controller's name.
        Controller& controller = scope.FindController(name.substr(dot + 1), place);
        const Slot slot = FindSlot(widget, name.substr(0, dot), place);
        const std::vector<std::string_view> entries = Split(text, '|');
        if (std::ssize(entries) > controller.pageCount()) throw std::invalid_argument("there are more values than pages");
        // Each page starts with the value the slot has now, which is why plain attributes must be
        // set earlier. With three pages, "10||30" gives 10, the plain value and 30, and "10" alone
        // gives 10 and twice the plain value.
        std::vector<Value> values(controller.pageCount(), slot.Get());
        for (std::size_t page = 0; page < entries.size(); ++page)
            if (!entries[page].empty()) values[page] = slot.Parse(entries[page]);
        controller._settings.push_back({slot, std::move(values)});
    } else {
        const Slot slot = FindSlot(widget, name, place);
        slot.Set(slot.Parse(text));
    }
}

void Builder::FillFields(Panel& component) const {
    using FieldKind = Panel::Field::Kind;
    // The list is emptied as it is taken, since the pointers in it serve only this once.
    for (const Panel::Field& field : std::exchange(component._fields, {})) {
        Object* found = component.GetChild(field.name);
        // For a controller or transition this replaces the child found above, even with null, so a
        // widget of the same name is never taken for one.
        if (field.kind == FieldKind::Controller) found = component.GetController(field.name);
        if (field.kind == FieldKind::Transition) found = component.GetTransition(field.name);

        if (!found)
            Log::Error("{}: {} finds no \"{}\" here", _item.top->place(), TypeName(typeid(component)), field.name);
        else if (!field.fill(field.field, *found))
            _item.top->Fail(
                fmt::format("\"{}\" is a {}, which {} cannot use", field.name, TypeName(typeid(*found)), TypeName(typeid(component))));
    }
}

} // namespace engine::ui
