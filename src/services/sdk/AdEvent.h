#pragma once

#include <cstdint>
#include <string>

namespace pumvale {

/// The names of the advert events.
namespace AD_UNIT_EVT {
inline constexpr char REQUEST[] = "ad_request";
inline constexpr char LOADED[] = "ad_loaded";
inline constexpr char ERROR[] = "ad_error";
inline constexpr char SHOWED[] = "ad_showed";
inline constexpr char PAID[] = "ad_paid";
inline constexpr char CLOSE[] = "ad_close";
inline constexpr char CLICKED[] = "ad_clicked";
inline constexpr char THROTTLE[] = "ad_throttle";
inline constexpr char CHECK[] = "ad_check";
inline constexpr char SCENE_SHOW[] = "ad_scene_show";
inline constexpr char NATIVE_INSERT_TRAP[] = "ad_native_insert_trap";
} // namespace AD_UNIT_EVT

/// Something that happened to an advert unit. A value that is left as it starts counts as unset.
struct AdEvent {
    std::string strEvent;
    /// The network's name.
    std::string source;
    std::string unit;
    std::string reason;
    double loadSec = -1;
    std::int64_t game = -1;
    std::int64_t fcnt = 0;
    std::int64_t ftotal = 0;
    std::string scene;
    std::string group;
    int adType = -1;
    int paidType = 0;
    double paidValue = 0;
};

} // namespace pumvale
