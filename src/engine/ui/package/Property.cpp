/*
 * Maps attribute names to typed accessors of widgets and controllers, so that other code can
 * parse, read and write any listed attribute through one Value type. Each table entry is built at
 * compile time by Attribute from a parser, a getter and a setter; the parser's result type decides
 * how the value is packed. Record adapts single fields of styles and arrangements that widgets
 * exchange only as a whole. Slot::Find picks the entry that suits a target, or falls back to a
 * controller of that name.
 */
#include "engine/ui/package/Property.h"

#include "engine/ui/Ui.h"
#include "engine/ui/draw/Picture.h"
#include "engine/ui/package/Package.h"
#include "engine/ui/package/Strings.h"
#include "engine/ui/package/Syntax.h"

namespace engine::ui {

namespace {

// Packs a value into the text or the four numbers of a Value. Lengths take two numbers each, fixed
// before share, so a pair of them fills all four. The last branch takes floats, ints, flags and
// enums and repeats the number in every component.
template <class T>
Value ToValue(const T& value) {
    if constexpr (std::is_same_v<T, std::string>)
        return {.text = value};
    else if constexpr (std::is_same_v<T, Color>)
        return {value.vec()};
    else if constexpr (std::is_same_v<T, Vec2>)
        return {Vec4(value, 0, 0)};
    else if constexpr (std::is_same_v<T, Length>)
        return {Vec4(value.fixed, value.share, 0, 0)};
    else if constexpr (std::is_same_v<T, std::array<Length, 2>>)
        return {Vec4(value[0].fixed, value[0].share, value[1].fixed, value[1].share)};
    else
        return {Vec4(static_cast<float>(value))};
}

// Undoes ToValue, so the order of the components must match there and here. A type with a branch
// of its own in one needs it in the other.
template <class T>
T FromValue(const Value& value) {
    // Ints, flags and enums are cut toward zero by the cast below: 2.9 becomes 2, and 0.5 read as
    // a flag becomes false.
    const Vec4 n = value.numbers;
    if constexpr (std::is_same_v<T, std::string>)
        return value.text;
    else if constexpr (std::is_same_v<T, Color>)
        return {n.r, n.g, n.b, n.a};
    else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Length>)
        return {n.x, n.y};
    else if constexpr (std::is_same_v<T, std::array<Length, 2>>)
        return {Length{n.x, n.y}, Length{n.z, n.w}};
    else if constexpr (std::is_same_v<T, float>)
        return n.x;
    else
        return static_cast<T>(static_cast<int>(n.x));
}

// Most parsers need only the text. Those such as PictureName or PageIndex also need the target,
// because what a name means depends on its package or its pages. The test on the signature happens
// at compile time.
template <auto parse, class W>
auto ParseFor(const W& target, std::string_view text) {
    if constexpr (std::is_invocable_v<decltype(parse), std::string_view>)
        return parse(text);
    else
        return parse(target, text);
}

/// The attribute of a `W` that is spelled as `parse` reads it. `get` and `set` are member functions, or functions that take the `W` first.
template <class W, auto parse, auto get, auto set>
constexpr Property Attribute(std::string_view name) {
    using T = decltype(ParseFor<parse>(std::declval<W&>(), ""));
    // The second member is true for floats, colours, points and lengths, and false for ints,
    // flags, enums and strings. The third tests the class of the target. The functions after it
    // use static_cast without a check, so they may be called only on a target that passed that
    // test, as Slot::Find makes sure.
    return {name,
            !std::is_integral_v<T> && !std::is_enum_v<T> && !std::is_same_v<T, std::string>,
            [](const Object& target) { return dynamic_cast<const W*>(&target) != nullptr; },
            [](const Object& target, std::string_view text) { return ToValue(ParseFor<parse>(static_cast<const W&>(target), text)); },
            [](const Object& target) { return ToValue<T>(std::invoke(get, static_cast<const W&>(target))); },
            [](Object& target, const Value& value) { std::invoke(set, static_cast<W&>(target), FromValue<T>(value)); }};
}

/// One field of a record that a `W` gets and sets whole.
template <class W, auto getRecord, auto setRecord>
struct Record {
    template <auto field>
    static auto Get(const W& widget) {
        // Returns a copy of the field, so nothing refers to the record after the call, even if the
        // getter made a temporary one.
        return (widget.*getRecord)().*field;
    }

    template <auto field, class T>
    static void Set(W& widget, T value) {
        // Starts from the present record so that the other fields survive: setting fontSize leaves
        // the outline and the shadow as they are.
        auto record = (widget.*getRecord)();
        record.*field = value;
        (widget.*setRecord)(record);
    }

    template <auto parse, auto field>
    static constexpr Property Field(std::string_view name) {
        // The field type comes from parse(""), which is only examined by decltype and not run. A
        // parser used here must therefore accept the text alone, without the widget.
        return Attribute<W, parse, &Get<field>, &Set<field, decltype(parse(""))>>(name);
    }
};

using OfText = Record<Text, &Text::style, &Text::SetStyle>;
using OfGraph = Record<Graph, &Graph::style, &Graph::SetStyle>;
using OfPanel = Record<Panel, &Panel::arrangement, &Panel::SetArrangement>;

// Splits offset and size into single axes, 0 for x and 1 for y.
template <int axis>
struct Along {
    static float Offset(const Widget& widget) { return widget.offset()[axis]; }
    static void SetOffset(Widget& widget, float value) {
        // The offset is set as a pair, so the other axis is read back first: y = 9 on an offset of
        // (5, 7) gives (5, 9).
        widget.SetOffset(axis == 0 ? Vec2(value, widget.offset().y) : Vec2(widget.offset().x, value));
    }
    static Length Extent(const Widget& widget) { return widget.length(axis); }
    static void SetExtent(Widget& widget, Length length) { widget.SetLength(axis, length); }
};

std::array<Length, 2> Extents(const Widget& widget) {
    return {widget.length(0), widget.length(1)};
}

void SetExtents(Widget& widget, std::array<Length, 2> lengths) {
    widget.SetLengths(lengths[0], lengths[1]);
}

// A graph without a bottom colour reports its main colour, so reading the attribute gives a usable
// colour in either case. Writing it stores a colour of its own, which is then returned instead.
Color BottomColor(const Graph& graph) {
    return graph.style().bottomColor.value_or(graph.color());
}

// An empty text is accepted without a lookup and stands for no picture. Other names are searched
// from the widget's package, and the name itself is returned, not the picture.
std::string PictureName(const Widget& widget, std::string_view text) {
    if (!text.empty() && !Package::FindPicture(text, widget.package())) syntax::Refuse(text, "the name of a picture");
    return std::string(text);
}

// Unlike PictureName, this makes no exception for an empty text.
std::string ComponentName(const Widget& widget, std::string_view text) {
    if (!Package::FindItem(text, widget.package())) syntax::Refuse(text, "the name of a component");
    return std::string(text);
}

std::string Title(const Label& label, std::string_view text) {
    // Element::Blame catches std::invalid_argument, so when the parser runs inside it, the message
    // gains the file, the line and the attribute.
    if (!label.GetChild("title")) throw std::invalid_argument("there is no child named \"title\" to show it");
    return Strings::Translate(text);
}

/// With its variables still open.
std::string TitlePattern(const Label& label) {
    // The cast gives null both when there is no such child and when the child is not a Text; the
    // label's own text is used then.
    const auto* title = dynamic_cast<const Text*>(label.GetChild("title"));
    return title ? title->pattern() : label.text();
}

// Pages are written by name but stored by index, so the Value of a page holds a plain number.
int PageIndex(const Controller& controller, std::string_view text) {
    const std::optional<int> page = controller.FindPage(text);
    if (!page) syntax::Refuse(text, "a page of \"" + controller.name + "\"");
    return *page;
}

using syntax::Colour, syntax::Enumerator, syntax::Flag, syntax::Number, syntax::Pair, syntax::Point;

// Kept out of the table because it is reached by the name of a controller, not by the word "page".
// The cast picks the overload of SetPage that takes an index.
constexpr Property PAGE =
    Attribute<Controller, PageIndex, &Controller::page, static_cast<void (Controller::*)(int)>(&Controller::SetPage)>("page");

// A name may occur more than once: "color" is listed for Image, Graph and Text, and the class test
// tells them apart. The first entry that fits wins. Some entries write the same state, such as
// "pos" with "x" and "y", or "size" with "width" and "height", so the one applied last decides.
constexpr Property PROPERTIES[] = {
    Attribute<Widget, Point, &Widget::anchor, &Widget::SetAnchor>("anchor"),
    Attribute<Widget, Point, &Widget::origin, &Widget::SetOrigin>("origin"),
    Attribute<Widget, Point, &Widget::pivot, &Widget::SetPivot>("pivot"),
    Attribute<Widget, Pair, &Widget::offset, &Widget::SetOffset>("pos"),
    Attribute<Widget, Number, Along<0>::Offset, Along<0>::SetOffset>("x"),
    Attribute<Widget, Number, Along<1>::Offset, Along<1>::SetOffset>("y"),
    Attribute<Widget, syntax::Extents, Extents, SetExtents>("size"),
    Attribute<Widget, syntax::Extent, Along<0>::Extent, Along<0>::SetExtent>("width"),
    Attribute<Widget, syntax::Extent, Along<1>::Extent, Along<1>::SetExtent>("height"),
    Attribute<Widget, Pair, &Widget::scale, &Widget::SetScale>("scale"),
    Attribute<Widget, Number, &Widget::rotation, &Widget::SetRotation>("rotation"),
    Attribute<Widget, Pair, &Widget::shift, &Widget::SetShift>("shift"),
    Attribute<Widget, Number, &Widget::alpha, &Widget::SetAlpha>("alpha"),
    Attribute<Widget, Flag, &Widget::visible, &Widget::SetVisible>("visible"),
    Attribute<Widget, Flag, &Widget::grayed, &Widget::SetGrayed>("grayed"),
    Attribute<Widget, Flag, &Widget::touchable, &Widget::SetTouchable>("touchable"),
    Attribute<Widget, Flag, &Widget::squashes, &Widget::SetSquashes>("squash"),

    Attribute<Image, PictureName, &Image::src, &Image::SetSrc>("src"),
    Attribute<Image, Colour, &Image::color, &Image::SetColor>("color"),
    Attribute<Image, Enumerator<Flip>, &Image::flip, &Image::SetFlip>("flip"),
    Attribute<Image, Flag, &Image::additive, &Image::SetAdditive>("additive"),
    Attribute<Image, Enumerator<Fill>, &Image::fill, &Image::SetFill>("fill"),
    Attribute<Image, Number, &Image::fillAmount, &Image::SetFillAmount>("amount"),

    Attribute<Graph, Colour, &Graph::color, &Graph::SetColor>("color"),
    Attribute<Graph, Colour, BottomColor, OfGraph::Set<&GraphStyle::bottomColor, Color>>("bottomColor"),
    OfGraph::Field<Enumerator<GraphShape>, &GraphStyle::shape>("shape"),
    OfGraph::Field<Number, &GraphStyle::radius>("radius"),
    OfGraph::Field<Number, &GraphStyle::outline>("outline"),
    OfGraph::Field<Colour, &GraphStyle::outlineColor>("outlineColor"),

    Attribute<Text, Strings::Translate, &Text::pattern, &Text::SetText>("text"),
    Attribute<Text, Colour, &Text::color, &Text::SetColor>("color"),
    OfText::Field<syntax::Positive, &TextStyle::fontSize>("fontSize"),
    OfText::Field<Number, &TextStyle::outline>("outline"),
    OfText::Field<Colour, &TextStyle::outlineColor>("outlineColor"),
    OfText::Field<Pair, &TextStyle::shadow>("shadow"),
    OfText::Field<Enumerator<Align>, &TextStyle::align>("align"),
    OfText::Field<Enumerator<VerticalAlign>, &TextStyle::valign>("valign"),
    OfText::Field<Flag, &TextStyle::wrap>("wrap"),
    OfText::Field<syntax::Positive, &TextStyle::leading>("leading"),

    OfPanel::Field<Enumerator<Layout>, &Arrangement::layout>("layout"),
    OfPanel::Field<Enumerator<Justify>, &Arrangement::justify>("justify"),
    OfPanel::Field<Number, &Arrangement::gap>("gap"),
    OfPanel::Field<Pair, &Arrangement::padding>("padding"),
    Attribute<Panel, Flag, &Panel::clips, &Panel::SetClips>("clip"),
    Attribute<Panel, Flag, &Panel::solid, &Panel::SetSolid>("solid"),
    Attribute<Panel, Enumerator<Scroll>, &Panel::scroll, &Panel::SetScroll>("scroll"),

    Attribute<Label, Title, TitlePattern, &Label::SetText>("title"),
    Attribute<Label, PictureName, &Label::icon, &Label::SetIcon>("icon"),
    Attribute<Button, Flag, &Button::selected, &Button::SetSelected>("selected"),
    Attribute<ProgressBar, Number, &ProgressBar::value, &ProgressBar::SetValue>("value"),
    Attribute<ProgressBar, Number, &ProgressBar::max, &ProgressBar::SetMax>("max"),
    Attribute<List, ComponentName, &List::item, &List::SetItem>("item"),
    Attribute<List, syntax::Count, &List::itemCount, &List::SetItemCount>("count"),
    Attribute<Joystick, syntax::Positive, &Joystick::reach, &Joystick::SetReach>("reach"),
};

} // namespace

// Attributes come before controllers, so a controller that shares its name with a fitting
// attribute, say "alpha", cannot be reached here.
std::optional<Slot> Slot::Find(Object& target, std::string_view name) {
    for (const Property& property : PROPERTIES)
        if (property.name == name && property.fits(target)) return Slot{target, &property};

    // Only panels have controllers. For a panel with a controller "state", the name "state" gives
    // a slot on the controller itself, and its text is then read as the name of a page. If neither
    // search succeeds, the result is empty.
    const auto* panel = dynamic_cast<Panel*>(&target);
    if (Controller* controller = panel ? panel->GetController(name) : nullptr) return Slot{controller, &PAGE};
    return {};
}

} // namespace engine::ui
