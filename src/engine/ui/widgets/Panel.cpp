/*
 * Holds child widgets in rising sorting order, which is also the drawing order; touches are tried
 * the other way round. Adding, removing and sorting end in OnChildrenChanged, which by default
 * lines the shown children up. Sizes travel both ways: a resized panel resizes its children, and a
 * resized child has its parent arranged again, with a flag that breaks the circle. Panels that
 * come on stage enter a list shared by the whole file, through which UpdateAll reaches them.
 */
#include "engine/ui/widgets/Panel.h"

#include "engine/base/Log.h"
#include "engine/ui/draw/Pen.h"
#include "engine/ui/motion/Controller.h"
#include "engine/ui/motion/Transition.h"
#include "engine/ui/touch/Scroller.h"

#include <ranges>

namespace engine::ui {

namespace {

/// The panels on stage, and those that have left it since the last update.
std::vector<Ref<Panel>> listedForUpdate;

template <class T>
T* FindNamed(const std::vector<std::unique_ptr<T>>& all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &T::name);
    return found == all.end() ? nullptr : found->get();
}

} // namespace

Panel::Panel() = default;
Panel::~Panel() = default;

void Panel::Dispose() {
    if (isDisposed()) return;
    RemoveFromParent();
    DisposeChildren();
    for (const auto& controller : _controllers) controller->Retire();
    for (const auto& transition : _transitions) transition->Retire();
    if (_scroller) _scroller->Retire();
    Widget::Dispose();
}

Widget* Panel::GetChild(std::string_view childName) const {
    if (const auto found = std::ranges::find(_children, childName, &Widget::name); found != _children.end()) return *found;
    // Only inline containers are entered, depth first; a component among the children keeps its
    // inner names to itself. The cast needs the flag to be set on panels alone.
    for (Widget* child : _children)
        if (Widget* found = child->_isInlinePanel ? static_cast<Panel*>(child)->GetChild(childName) : nullptr) return found;
    return nullptr;
}

Controller* Panel::GetController(std::string_view controllerName) const {
    return FindNamed(_controllers, controllerName);
}

Transition* Panel::GetTransition(std::string_view transitionName) const {
    return FindNamed(_transitions, transitionName);
}

void Panel::AddChildAt(Widget& child, int index) {
    if (isDisposed() || child.isDisposed()) throw std::logic_error("a disposed widget can be neither parent nor child");
    if (IsInside(child)) throw std::logic_error("the widget \"" + child.name + "\" cannot be put inside itself");
    // A move within the panel skips RemoveChild, so the child does not leave the stage. Erasing it
    // first keeps the rest sorted when its own order has just changed.
    if (child._parent == this)
        std::erase(_children, &child);
    else
        child.RemoveFromParent();

    // The index yields to the sorting order: with orders 0, 0 and 5, a child of order 0 asked for
    // at index 3 goes in at 2, below the 5.
    const auto peers = std::ranges::equal_range(_children, child._sortingOrder, {}, &Widget::_sortingOrder);
    _children.insert(std::clamp(_children.begin() + std::clamp(index, 0, childCount()), peers.begin(), peers.end()), &child);
    child._parent = this;
    child.RefreshSize();
    if (child._onStage != onStage()) child.SetOnStage(onStage());
    OnChildrenChanged();
}

void Panel::RemoveChild(Widget& child) {
    if (child._parent != this) return;
    std::erase(_children, &child);
    child._parent = nullptr;
    if (child._onStage) child.SetOnStage(false);
    OnChildrenChanged();
}

void Panel::DisposeChildren() {
    while (!_children.empty()) {
        Widget& child = *_children.back();
        Guarded("disposing a widget", [&child] { child.Dispose(); });
        // Does nothing after a normal Dispose, which has already left the panel; if that failed
        // halfway, this still shortens the list, or the loop would not end.
        RemoveChild(child);
    }
}

void Panel::SortChildren(const std::function<bool(const Widget&, const Widget&)>& isBelow) {
    std::ranges::stable_sort(_children, [&isBelow](const Widget* a, const Widget* b) {
        // Orders are compared first because AddChildAt searches the list as one sorted by them.
        return a->_sortingOrder != b->_sortingOrder ? a->_sortingOrder < b->_sortingOrder : isBelow(*a, *b);
    });
    OnChildrenChanged();
}

void Panel::SetArrangement(const Arrangement& arrangement) {
    _arrangement = arrangement;
    Arrange();
}

void Panel::Arrange() {
    if (_arrangement.layout == Layout::None || _isArranging) return;
    const int along = _arrangement.layout == Layout::Row ? 0 : 1;
    const int across = 1 - along;
    auto shown = _children | std::views::filter(&Widget::isShown);

    Vec2 content(0);
    for (const Widget* child : shown) {
        content[along] += child->_size[along] + _arrangement.gap;
        // One that follows the panel's size must not also decide it.
        if (child->_lengths[across].share == 0) content[across] = std::max(content[across], child->_size[across]);
    }
    if (!shown.empty()) content[along] -= _arrangement.gap;
    _arrangedSize = content + 2.0f * _arrangement.padding;
    // The new size can resize children, which then ask for an Arrange of their own; the flag turns
    // those away, and the slots below use the sizes that result.
    _isArranging = true;
    SetNaturalSize(_arrangedSize);
    _isArranging = false;

    const float spare = _size[along] - _arrangedSize[along];
    // Start, Center and End take 0, half and all of the spare room. Widths 50 and 30 with gap 10
    // and padding 5 need 100; in a panel 140 wide, Center starts at 5 + 20 = 25 and puts the
    // second child at 85. When scrolling, a negative spare counts as 0, so long content still
    // starts at the padding.
    float next = _arrangement.padding[along] + (_scroller ? std::max(spare, 0.0f) : spare) * static_cast<float>(_arrangement.justify) / 2;
    for (Widget* child : shown) {
        child->_slot[along] = next;
        child->_slot[across] = (_size[across] - child->_size[across]) / 2;
        next += child->_size[along] + _arrangement.gap;
    }
    if (_scroller) _scroller->KeepInRange();
}

Vec2 Panel::contentSize() const {
    if (_arrangement.layout != Layout::None) return _arrangedSize;
    Vec2 size(0);
    for (const Widget* child : _children)
        if (child->isShown()) size = glm::max(size, child->position() + child->_size * (1.0f - child->_origin));
    return size;
}

Scroll Panel::scroll() const {
    return _scroller ? _scroller->direction() : Scroll::None;
}

void Panel::SetScroll(Scroll direction) {
    if (direction == scroll()) return;
    if (_scroller) {
        _scroller->Retire();
        FreeBetweenFrames(std::move(_scroller));
    }
    if (direction != Scroll::None) _scroller = std::make_unique<Scroller>(*this, direction);
    // Overwrites what SetClips and SetSolid set before; turning scrolling off clears both.
    _clips = _solid = direction != Scroll::None;
}

Vec2 Panel::scrollOffset() const {
    return _scroller ? _scroller->position() : Vec2(0);
}

void Panel::UpdateAll(const Widget* within) {
    // The flag is renewed here rather than on leaving the stage, so a panel that leaves and
    // returns between two updates is still listed once.
    std::erase_if(listedForUpdate, [](const Ref<Panel>& panel) { return !panel || !(panel->_isListedForUpdate = panel->onStage()); });
    // The count is fixed beforehand and the list read by index, as an update may put more panels
    // on stage; those wait for the next call.
    for (std::size_t i = 0, count = listedForUpdate.size(); i < count; ++i) {
        Panel* panel = listedForUpdate[i];
        if (panel && panel->onStage() && (!within || panel->IsInside(*within)))
            Guarded("updating a widget", [panel] { panel->OnUpdate(); });
    }
}

void Panel::OnSizeChanged() {
    // By index, since a size listener may change the children.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshSize();
    Arrange();
    if (_scroller) _scroller->KeepInRange();
}

void Panel::SetOnStage(bool onStage) {
    Widget::SetOnStage(onStage);
    if (onStage && !_isInlinePanel && !std::exchange(_isListedForUpdate, true)) listedForUpdate.emplace_back(this);
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->SetOnStage(onStage);
    for (const auto& transition : _transitions) transition->RefreshAutoPlay();
}

Widget* Panel::HitTestLocal(Vec2 local) {
    const bool isInside = Contains(local);
    if (_clips && !isInside) return nullptr;
    // Children live in scrolled content: with an offset of 200, a touch 30 below the top is tried
    // at 230.
    const Vec2 inContent = local + scrollOffset();
    for (Widget* child : _children | std::views::reverse)
        if (Widget* hit = child->HitTest(inContent)) return hit;
    return isInside && (_solid || squashes()) ? this : nullptr;
}

void Panel::Paint(const Pen& pen) {
    if (!_clips) {
        for (Widget* child : _children) child->Draw(pen);
        return;
    }
    Pen clipped = pen;
    clipped.Clip(_size);
    glm::mat3 scrolled(1);
    scrolled[2] = Vec3(-scrollOffset(), 1);
    clipped = clipped.ForChild(scrolled);
    for (Widget* child : _children) {
        // What a child draws may reach a little beyond its rectangle.
        const Vec2 distance = glm::abs(child->position() + child->_size * (0.5f - child->_origin) - scrollOffset() - _size / 2.0f);
        // Half a child's size is allowed beyond touching: in a view 200 high, a child 40 high is
        // drawn while the centres are less than 140 apart, not 120.
        if (!_scroller || glm::all(glm::lessThan(distance, _size / 2.0f + child->_size))) child->Draw(clipped);
    }
}

} // namespace engine::ui
