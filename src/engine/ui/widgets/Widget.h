#pragma once

#include "engine/base/Math.h"
#include "engine/ui/touch/Signal.h"
#include "engine/ui/touch/TouchEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Tween;
} // namespace engine

namespace engine::ui {

class Package;
class Panel;
class Pen;

/// A width or a height: a share of the parent's, plus a fixed part.
struct Length {
    float fixed = 0;
    float share = 0;
};

/// Anything on the screen: a rectangle that hangs from a point of its parent. Make one with `Create`; it lives until `Dispose`.
class Widget : public Object {
public:
    std::string name;
    Signal<TouchEvent&> onClick, onTouchBegin, onTouchMove, onTouchEnd;
    Signal<> onSizeChanged;

    /// Ends the widget at once: it leaves its parent and every `Ref` to it turns null. An override calls this last.
    virtual void Dispose();
    bool isDisposed() const { return !alive(); }

    Panel* parent() const { return _parent; }
    void RemoveFromParent();
    /// True also for the widget itself.
    bool IsInside(const Widget& ancestor) const;
    /// Under the root, the overlay or a world panel.
    bool onStage() const { return _onStage; }
    /// Among its siblings, a higher order is drawn later.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    /// Where its origin stands in its parent.
    Vec2 position() const { return anchorPoint() + _offset; }
    float x() const { return position().x; }
    float y() const { return position().y; }
    void SetPosition(Vec2 position) { _offset = position - anchorPoint(); }
    void SetX(float x) { _offset.x = x - anchorPoint().x; }
    void SetY(float y) { _offset.y = y - anchorPoint().y; }
    /// The same place, measured from the anchor.
    Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    Vec2 size() const { return _size; }
    float width() const { return _size.x; }
    float height() const { return _size.y; }
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// Axis 0 is the width and 1 the height.
    Length length(int axis) const { return _lengths[axis]; }
    void SetLength(int axis, Length length);
    void SetLengths(Length width, Length height);

    /// The point of the parent that it hangs from, its own point that sits there, and the one it turns and scales about: all in fractions.
    Vec2 anchor() const { return _anchor; }
    Vec2 origin() const { return _origin; }
    Vec2 pivot() const { return _pivot; }
    /// Sets the origin to the same.
    void SetAnchor(Vec2 anchor) { _anchor = _origin = anchor; }
    void SetOrigin(Vec2 origin) { _origin = origin; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    // Relations: each holds from now on.
    void FillParent();
    void CenterInParent();
    void MatchSizeOf(Widget& other);

    Vec2 scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    /// Degrees, clockwise.
    float rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    /// A displacement on top of the layout, for transitions.
    Vec2 shift() const { return _shift; }
    void SetShift(Vec2 shift) { _shift = shift; }

    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool grayed() const { return _grayed; }
    void SetGrayed(bool grayed) { _grayed = grayed; }
    /// Its own switch, whatever controllers and ancestors say.
    bool visible() const { return _visible; }
    void SetVisible(bool visible);
    /// Hidden neither by its own switch nor by a controller.
    bool isShown() const { return _visible && _hidingControllers == 0; }
    /// Really to be seen: on stage, shown and not transparent with all its ancestors, and neither clipped away nor off the screen.
    bool isOnScreen() const;

    /// An untouchable widget lets touches through, and so do its children.
    bool touchable() const { return _touchable; }
    void SetTouchable(bool touchable) { _touchable = touchable; }
    /// Touchable with all its ancestors.
    bool takesTouches() const;
    /// Shrinks while pressed, plays the click sound and takes touches on its whole rectangle.
    bool squashes() const { return _squashes; }
    void SetSquashes(bool squashes) { _squashes = squashes; }

    /// What a text, a label or a button says. Other widgets have none, and ignore `SetText`.
    virtual std::string text() const { return {}; }
    virtual void SetText(std::string_view /*text*/) {}

    /// Local points are UI units from the widget's top left; global ones are screen pixels from the top left.
    Vec2 LocalToGlobal(Vec2 local) const;
    Vec2 GlobalToLocal(Vec2 global) const;
    Rect globalRect() const;

    // These start from the present value, and end with the widget.
    Tween& TweenMove(Vec2 to, float seconds);
    Tween& TweenMoveX(float to, float seconds);
    Tween& TweenScale(Vec2 to, float seconds);
    Tween& TweenRotate(float degrees, float seconds);
    Tween& TweenFade(float alpha, float seconds);

    /// A scene object that stands for the widget. On the screen it follows the widget's centre, at (x, -y, 0) in the root's units.
    /// For a child of a world panel it is the other way round: the widget is drawn where the object is.
    SceneObject& displayObject();

    /// The package that it came from, in which its pictures are looked up; null for one made in code.
    const Package* package() const { return _package.get(); }

    /// The topmost widget that takes a touch at a point of the parent's content.
    Widget* HitTest(Vec2 pointInParent);
    void Draw(const Pen& parentsPen);

    static Widget& Adopt(std::unique_ptr<Widget> widget);
    static std::vector<Ref<Widget>> All();

protected:
    /// Gives the size of its content to the axes that were given no size of their own.
    void SetNaturalSize(Vec2 size);
    bool HasOwnLength(int axis) const { return _hasOwnLength[axis]; }
    bool Contains(Vec2 local) const { return Rect{0, 0, _size.x, _size.y}.Contains(local); }
    void FollowWithDisplayObject();

    virtual void OnSizeChanged() {}
    virtual void SetOnStage(bool onStage) { _onStage = onStage; }
    virtual Widget* HitTestLocal(Vec2 local) { return Contains(local) ? this : nullptr; }
    virtual void Paint(const Pen&) {}

private:
    friend class Builder;
    friend class Controller;
    friend class Panel;
    friend class TouchRouter;
    friend class WorldPanel;

    Vec2 anchorPoint() const;
    /// From local points to those of the parent's content. `squash` is for drawing only, so that a button cannot shrink from under the
    /// finger.
    glm::mat3 LocalMatrix(float squash = 1) const;
    glm::mat3 GlobalMatrix() const;
    void RefreshSize();
    void SetHiddenByController(bool hidden);
    void SetPressed(bool pressed);
    bool StepSquash(float seconds);
    bool StepDisplayObject();

    Panel* _parent = nullptr;
    std::shared_ptr<const Package> _package;
    Ref<SceneObject> _displayObject;

    Vec2 _offset{0};
    Vec2 _slot{0}; ///< Its top left in a row or a column.
    Vec2 _size{0};
    Length _lengths[2];
    bool _hasOwnLength[2] = {};
    Vec2 _anchor{0};
    Vec2 _origin{0};
    Vec2 _pivot{0.5f};
    Vec2 _scale{1};
    Vec2 _shift{0};
    float _rotation = 0;
    float _alpha = 1;
    float _squash = 1;
    float _squashSpeed = 0;
    int _sortingOrder = 0;
    int _hidingControllers = 0;
    bool _visible = true;
    bool _touchable = true;
    bool _grayed = false;
    bool _squashes = false;
    bool _pressed = false;
    bool _onStage = false;
    bool _isInlinePanel = false; ///< A container written inside a component, not a component itself.
};

/// Makes a widget, which has no parent yet.
template <class T, class... Args>
Ref<T> Create(Args&&... args) {
    return static_cast<T&>(Widget::Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
}

} // namespace engine::ui
