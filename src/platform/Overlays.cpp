/*
 * Keeps the latest panel placed under each overlay name, and stacks the panels on the overlay
 * stage by the name's position in ORDER.
 */
#include "platform/Overlays.h"

#include "engine/ui/Stage.h"
#include "engine/ui/widgets/Panel.h"

#include <array>
#include <map>

namespace platform {

using engine::ui::Panel;

namespace {
constexpr std::array ORDER{BANNER_OVERLAY, CONSENT_OVERLAY, ADVERT_OVERLAY};

std::map<std::string_view, engine::Ref<Panel>> overlays;
} // namespace

Panel* FindOverlay(std::string_view name) {
    const auto found = overlays.find(name);
    return found != overlays.end() && found->second && found->second->isShown() ? found->second.get() : nullptr;
}

void PlaceOverlay(std::string_view name, Panel& panel) {
    const auto place = std::ranges::find(ORDER, name);
    // The key views the constant in ORDER, not the caller's text, so it cannot dangle. `name` must
    // be one of the three listed there.
    overlays[*place] = panel;
    panel.name = name;
    panel.SetSortingOrder(static_cast<int>(place - ORDER.begin()));
    engine::ui::Stage::overlay().AddChild(panel);
}

void CloseOverlays() {
    // The map is emptied before the first panel is disposed.
    for (const auto& [name, panel] : std::exchange(overlays, {}))
        if (panel) panel->Dispose();
}

} // namespace platform
