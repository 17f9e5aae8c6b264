#pragma once

#include <string_view>

namespace engine::ui {
class Panel;
}

namespace platform {

/// What the stand-in services show over the game, from the bottom to the top.
inline constexpr std::string_view BANNER_OVERLAY = "BANNER";
inline constexpr std::string_view CONSENT_OVERLAY = "CONSENT";
inline constexpr std::string_view ADVERT_OVERLAY = "ADVERT";

/// Null unless it is being shown.
engine::ui::Panel* FindOverlay(std::string_view name);

/// Puts a panel over the game under one of those names. It stays until it is disposed.
void PlaceOverlay(std::string_view name, engine::ui::Panel& panel);
void CloseOverlays();

} // namespace platform
