#pragma once

#include "engine/ui/widgets/Panel.h"

namespace engine::ui {

/// A scrolling row or column of instances of one component. The items are its children.
class List : public Panel {
public:
    List();
    void Dispose() override;

    /// Fills in one item; see `SetItemCount`.
    Delegate<void(int index, Widget& item)> itemRenderer;

    /// The component that items are made of, by name or address.
    const std::string& item() const { return _item; }
    void SetItem(std::string_view component) { _item = component; }

    int itemCount() const { return childCount(); }
    /// Adds or takes away items at the end, and then renders every one.
    void SetItemCount(int count);
    /// Appends an item, one that was taken away earlier if there is any.
    Widget& AddItemFromPool();

    /// Scrolls no further than it takes to show the whole item.
    void ScrollToItem(int index, bool animated = false);

    /// The list scrolls along its layout.
    void SetArrangement(const Arrangement& arrangement) override;

private:
    std::string _item;
    std::vector<Ref<Widget>> _pool;
};

} // namespace engine::ui
