#pragma once

#include "engine/ui/widgets/Widget.h"

#include <functional>
#include <string_view>

namespace engine::ui {

class Controller;
class Scroller;
class Transition;

enum class Layout { None, Row, Column };
enum class Justify { Start, Center, End };
enum class Scroll { None, Horizontal, Vertical };

/// How a panel lines its children up.
struct Arrangement {
    Layout layout = Layout::None;
    Justify justify = Justify::Start;
    float gap = 0;
    Vec2 padding{0};
};

/// A widget that holds others, with the controllers and transitions that work on them. Every component of a package is one.
class Panel : public Widget {
public:
    Panel();
    ~Panel() override;
    /// Disposes the children too.
    void Dispose() override;

    /// From the bottom to the top. Copy the list first if the loop may change it.
    const std::vector<Widget*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Widget& GetChildAt(int index) const { return *_children.at(index); }
    /// Looks at the children, then inside the containers written inline. Null when there is none.
    Widget* GetChild(std::string_view childName) const;
    Controller* GetController(std::string_view controllerName) const;
    Transition* GetTransition(std::string_view transitionName) const;
    const std::vector<std::unique_ptr<Controller>>& controllers() const { return _controllers; }

    /// Takes it from its parent, if any, and puts it on top of those of its sorting order.
    void AddChild(Widget& child) { AddChildAt(child, childCount()); }
    void AddChildAt(Widget& child, int index);
    void RemoveChild(Widget& child);
    void DisposeChildren();
    /// A stable sort; sorting orders still come first.
    void SortChildren(const std::function<bool(const Widget&, const Widget&)>& isBelow);

    const Arrangement& arrangement() const { return _arrangement; }
    virtual void SetArrangement(const Arrangement& arrangement);
    /// The room that the children take, which can be more than the panel's size.
    Vec2 contentSize() const;

    bool clips() const { return _clips; }
    void SetClips(bool clips) { _clips = clips; }
    /// Its empty parts stop touches too.
    bool solid() const { return _solid; }
    void SetSolid(bool solid) { _solid = solid; }

    /// Null unless it scrolls.
    Scroller* scroller() const { return _scroller.get(); }
    Scroll scroll() const;
    void SetScroll(Scroll direction);

    /// Makes it the top of a tree that is on stage.
    void PutOnStage() { SetOnStage(true); }
    /// Calls `OnUpdate` of every panel on stage, or of those inside `within`.
    static void UpdateAll(const Widget* within = nullptr);

protected:
    /// Called once a component has been built from its package, and its `Child` fields are filled.
    virtual void ConstructFromXML() {}
    /// Every frame while on stage, shown or not.
    virtual void OnUpdate() {}

    /// For the toolkit's own kinds: the children exist, and the attributes come next.
    virtual void OnChildrenBuilt() {}
    virtual void OnChildrenChanged() { Arrange(); }
    void OnSizeChanged() override;
    void SetOnStage(bool onStage) override;
    Widget* HitTestLocal(Vec2 local) override;
    void Paint(const Pen& pen) override;

private:
    friend class Builder;
    friend class Widget;
    template <class T>
    friend class Child;

    /// A `Child` field that waits to be filled.
    struct Field {
        std::string_view name;
        void* field;
        bool (*fill)(void* field, Object& found);
        enum class Kind { Widget, Controller, Transition } kind;
    };

    void Arrange();
    Vec2 scrollOffset() const;

    std::vector<Widget*> _children;
    std::vector<std::unique_ptr<Controller>> _controllers;
    std::vector<std::unique_ptr<Transition>> _transitions;
    std::vector<Field> _fields;
    std::unique_ptr<Scroller> _scroller;
    Arrangement _arrangement;
    Vec2 _arrangedSize{0};
    bool _clips = false;
    bool _solid = false;
    bool _isArranging = false;
    bool _isListedForUpdate = false;
};

} // namespace engine::ui
