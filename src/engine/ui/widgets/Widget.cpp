/*
 * Owns the living widgets in one table and works out where each stands. A size is a fixed part
 * plus a share of the parent's, and changes to it pass through RefreshSize, which tells the
 * content, the parent and the listeners in turn. Matrices lead from a widget to its parent's
 * content and, chained, to the top of the tree.
 */
#include "engine/ui/widgets/Widget.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Stage.h"
#include "engine/ui/draw/Pen.h"
#include "engine/ui/window/Root.h"

#include <map>

namespace engine::ui {

namespace {

/// Every widget that has not been disposed, in an order that is the same on every run.
std::map<Handle, std::unique_ptr<Widget>>& Living() {
    static std::map<Handle, std::unique_ptr<Widget>> widgets;
    return widgets;
}

bool Overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(a.min(), b.max())) && glm::all(glm::lessThan(b.min(), a.max()));
}

} // namespace

Widget& Widget::Adopt(std::unique_ptr<Widget> widget) {
    const Handle key = widget->handle();
    return *(Living()[key] = std::move(widget));
}

std::vector<Ref<Widget>> Widget::All() {
    std::vector<Ref<Widget>> all;
    for (const auto& [key, widget] : Living()) all.emplace_back(*widget);
    return all;
}

void Widget::Dispose() {
    if (isDisposed()) return;
    RemoveFromParent();
    if (_displayObject) _displayObject->Destroy();
    // The table gives up ownership without destroying the widget on the spot, since this method
    // still runs on it and Retire follows.
    if (auto entry = Living().extract(handle())) FreeBetweenFrames(std::move(entry.mapped()));
    Retire();
}

void Widget::RemoveFromParent() {
    if (_parent) _parent->RemoveChild(*this);
}

bool Widget::IsInside(const Widget& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

void Widget::SetSortingOrder(int order) {
    if (std::exchange(_sortingOrder, order) != order && _parent) _parent->AddChild(*this);
}

Vec2 Widget::anchorPoint() const {
    if (!_parent) return Vec2(0);
    // In a row or column the slot is the top left, so the origin's part of the size is added to
    // reach the origin; the anchor plays no role there.
    return _parent->_arrangement.layout == Layout::None ? _parent->_size * _anchor : _slot + _size * _origin;
}

void Widget::SetSize(Vec2 size) {
    // Keeps the share and solves for the fixed part: half of a parent 400 wide and a wanted 250
    // leave 50, and the widget becomes 350 when the parent grows to 600.
    const Vec2 parentSize = _parent ? _parent->_size : Vec2(0);
    SetLengths({size.x - _lengths[0].share * parentSize.x, _lengths[0].share},
               {size.y - _lengths[1].share * parentSize.y, _lengths[1].share});
}

void Widget::SetWidth(float width) {
    SetLength(0, {width - (_parent ? _lengths[0].share * _parent->width() : 0), _lengths[0].share});
}

void Widget::SetHeight(float height) {
    SetLength(1, {height - (_parent ? _lengths[1].share * _parent->height() : 0), _lengths[1].share});
}

void Widget::SetLength(int axis, Length length) {
    _lengths[axis] = length;
    _hasOwnLength[axis] = true;
    RefreshSize();
}

void Widget::SetLengths(Length width, Length height) {
    // Stored without a refresh, so that both axes change in one step and listeners see no size in
    // between.
    _lengths[0] = width;
    _hasOwnLength[0] = true;
    SetLength(1, height);
}

void Widget::SetNaturalSize(Vec2 size) {
    for (const int axis : {0, 1})
        if (!_hasOwnLength[axis]) _lengths[axis] = {size[axis], 0};
    RefreshSize();
}

void Widget::RefreshSize() {
    const Vec2 parentSize = _parent ? _parent->_size : Vec2(0);
    const Vec2 size = glm::max(Vec2(_lengths[0].fixed, _lengths[1].fixed) + Vec2(_lengths[0].share, _lengths[1].share) * parentSize, 0.0f);
    // Ends the chain of refreshes between parents and children once nothing changes.
    if (size == _size) return;
    _size = size;
    OnSizeChanged();
    if (_parent) _parent->Arrange();
    onSizeChanged();
}

void Widget::FillParent() {
    SetAnchor(Vec2(0));
    SetOffset(Vec2(0));
    SetLengths({0, 1}, {0, 1});
}

void Widget::CenterInParent() {
    SetAnchor(Vec2(0.5f));
    SetOffset(Vec2(0));
}

void Widget::MatchSizeOf(Widget& other) {
    SetSize(other.size());
    other.onSizeChanged += {this, [this, &other] { SetSize(other.size()); }};
}

void Widget::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) != visible && _parent) _parent->Arrange();
}

void Widget::SetHiddenByController(bool hidden) {
    // A count, as several controllers may hide the widget at once. Each true needs exactly one
    // false later; a repeated call would leave it off balance.
    _hidingControllers += hidden ? 1 : -1;
    if (_parent) _parent->Arrange();
}

bool Widget::isOnScreen() const {
    if (!_onStage) return false;
    const Rect rect = globalRect();
    const Widget* top = this;
    for (const Widget* widget = this; widget; widget = widget->_parent) {
        if (!widget->isShown() || widget->_alpha <= 0 || widget->_scale.x == 0 || widget->_scale.y == 0) return false;
        if (widget->_parent && widget->_parent->_clips && !Overlap(rect, widget->_parent->globalRect())) return false;
        top = widget;
    }
    return !Stage::IsScreenLayer(*top) || Overlap(rect, top->globalRect());
}

bool Widget::takesTouches() const {
    return _touchable && (!_parent || _parent->takesTouches());
}

glm::mat3 Widget::LocalMatrix(float squash) const {
    const Vec2 scale = _scale * squash;
    const Vec2 turn = _rotation == 0 ? Vec2(1, 0) : Vec2(std::cos(glm::radians(_rotation)), std::sin(glm::radians(_rotation)));
    const Vec2 across = turn * scale.x;
    const Vec2 down = Vec2(-turn.y, turn.x) * scale.y;
    const Vec2 pivot = _size * _pivot;
    // Places the corner so that the pivot keeps its spot whatever the scale and turn: 100 wide at
    // 0 with origin 0, pivot 0.5 and scale 0.5, it starts at 50 - 25 = 25 and ends at 75.
    const Vec2 corner = position() + _shift - _size * _origin + pivot - across * pivot.x - down * pivot.y;
    return {Vec3(across, 0), Vec3(down, 0), Vec3(corner, 1)};
}

glm::mat3 Widget::GlobalMatrix() const {
    glm::mat3 matrix = LocalMatrix();
    if (!_parent) return matrix;
    // The parent's own matrix leaves its scrolling out, so it is taken off here, as Paint does for
    // drawing.
    matrix[2] -= Vec3(_parent->scrollOffset(), 0);
    return _parent->GlobalMatrix() * matrix;
}

Vec2 Widget::LocalToGlobal(Vec2 local) const {
    return GlobalMatrix() * Vec3(local, 1);
}

Vec2 Widget::GlobalToLocal(Vec2 global) const {
    const glm::mat3 matrix = GlobalMatrix();
    // A widget scaled to nothing has no inverse; its pivot then stands for every point.
    return glm::determinant(matrix) == 0 ? _size * _pivot : Vec2(glm::inverse(matrix) * Vec3(global, 1));
}

Rect Widget::globalRect() const {
    return BoundsOf(GlobalMatrix(), _size);
}

Widget* Widget::HitTest(Vec2 pointInParent) {
    // Alpha is not asked, so a transparent widget still takes touches. The scale check keeps the
    // matrix below invertible.
    if (!isShown() || !_touchable || _scale.x == 0 || _scale.y == 0) return nullptr;
    return HitTestLocal(glm::inverse(LocalMatrix()) * Vec3(pointInParent, 1));
}

void Widget::Draw(const Pen& parentsPen) {
    if (isShown() && _alpha > 0 && _scale.x != 0 && _scale.y != 0) Paint(parentsPen.ForChild(LocalMatrix(_squash), _alpha, _grayed));
}

} // namespace engine::ui
