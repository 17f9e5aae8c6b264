/*
 * Keeps a single half-transparent layer directly under the topmost modal window, and throws it
 * away and rebuilds it whenever the children change. The windows are read off the child list each
 * time, so their order there is their order on screen. One flag guards the rebuilding against the
 * changes it makes itself.
 */
#include "engine/ui/window/Root.h"

#include "engine/ui/widgets/Graph.h"
#include "engine/ui/window/Window.h"

namespace engine::ui {

namespace {
constexpr Color MODAL_COLOR{0, 0, 0, 0.5f};
}

void Root::Dispose() {
    // The flag stays set from here on, so children leaving during the disposal cannot bring up a
    // new layer.
    _isPlacingModalLayer = true;
    Panel::Dispose();
}

std::vector<Window*> Root::windows() const {
    std::vector<Window*> found;
    for (Widget* child : children())
        if (auto* window = dynamic_cast<Window*>(child)) found.push_back(window);
    return found;
}

Window* Root::topWindow() const {
    const std::vector<Window*> all = windows();
    return all.empty() ? nullptr : all.back();
}

void Root::OnChildrenChanged() {
    // Disposing the old layer and adding the new one change the children too; nested calls turn
    // back here.
    if (std::exchange(_isPlacingModalLayer, true)) return;
    if (_modalLayer) _modalLayer->Dispose();

    const std::vector<Window*> all = windows();
    if (const auto modal = std::find_if(all.rbegin(), all.rend(), std::mem_fn(&Window::modal)); modal != all.rend()) {
        const Ref<Graph> layer = Create<Graph>();
        layer->name = "ModalLayer";
        layer->SetColor(MODAL_COLOR);
        layer->SetSortingOrder((*modal)->sortingOrder());
        layer->FillParent();
        // Taking the modal window's own index pushes that window up by one: with children A, M the
        // layer goes in at 1, giving A, layer, M.
        AddChildAt(*layer, static_cast<int>(std::ranges::find(children(), *modal) - children().begin()));
        _modalLayer = layer;
    }
    _isPlacingModalLayer = false;
}

} // namespace engine::ui
