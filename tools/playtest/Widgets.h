#pragma once

#include "engine/base/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Widget;
}

// Widgets by path: a window's name, then child names or list indexes, as "GAME/comRidesSelect/lstRides/0/btnBuild".
namespace playtest {

/// Bottom to top.
std::vector<std::string> ShownWindows();
/// Shown, done with its opening, and not under a pausing overlay.
bool WindowTakesTouches(std::string_view name);

/// Refuses a path that leads nowhere.
engine::ui::Widget& WidgetAt(std::string_view path);
/// The path of any widget, for messages.
std::string PathOf(const engine::ui::Widget& widget);
engine::Json Look(const engine::ui::Widget& widget);

} // namespace playtest
