/*
 * Keeps a list's children at the wanted count, reusing items through a pool before building new
 * ones. Only SetItemCount runs the renderer; AddItemFromPool leaves filling the item to its
 * caller.
 */
#include "engine/ui/widgets/List.h"

#include "engine/base/DataError.h"
#include "engine/ui/package/Builder.h"
#include "engine/ui/touch/Scroller.h"

namespace engine::ui {

List::List() {
    List::SetArrangement({.layout = Layout::Column});
}

void List::Dispose() {
    // Spare items have no parent, so they are disposed here by hand.
    for (const Ref<Widget>& spare : std::exchange(_pool, {}))
        if (spare) spare->Dispose();
    Panel::Dispose();
}

void List::SetItemCount(int count) {
    while (itemCount() < count) AddItemFromPool();
    while (itemCount() > std::max(count, 0)) {
        // The last item goes in first and comes out last, so shrinking from 5 to 3 and growing
        // back restores the same order.
        _pool.emplace_back(children().back());
        _pool.back()->RemoveFromParent();
    }
    for (int index = 0; index < itemCount(); ++index) itemRenderer(index, GetChildAt(index));
}

Widget& List::AddItemFromPool() {
    Ref<Widget> item;
    for (; !item && !_pool.empty(); _pool.pop_back()) item = _pool.back();
    if (!item) {
        const Package::Item* component = Package::FindItem(_item, package());
        if (!component) throw DataError("the list \"" + name + "\" has no item component");
        item = Builder::Build(*component);
    }
    AddChild(*item);
    return *item;
}

void List::ScrollToItem(int index, bool animated) {
    const Widget& item = GetChildAt(index);
    if (scroller()) scroller()->ScrollTo(item, animated);
}

void List::SetArrangement(const Arrangement& arrangement) {
    // Compared before the base stores the new layout; an unchanged layout leaves the scroll
    // direction alone.
    if (arrangement.layout != this->arrangement().layout)
        SetScroll(arrangement.layout == Layout::Row ? Scroll::Horizontal : Scroll::Vertical);
    Panel::SetArrangement(arrangement);
}

} // namespace engine::ui
