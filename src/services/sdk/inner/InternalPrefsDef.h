#pragma once

/// The saved keys of the services layer.
namespace pumvale::ThirdInnerSdk::InternalPrefsDef {

inline constexpr char INSTALLATION_UTC[] = "quonbrix_installation_utc";
inline constexpr char GOOGLE_INSTALL[] = "quonbrix_google_install";
inline constexpr char FB_LINK_CACHE[] = "quonbrix_fb_link_cache";
inline constexpr char TOTAL_ACCUMULATE_PAID[] = "quonbrix_total_accumulate_paid";
/// Despite its name, the revenue that has not been reported yet.
inline constexpr char THRESHOLD_INDEX[] = "quonbrix_threshold_index";
inline constexpr char APP_SET_ID[] = "quonbrix_app_set_id";
inline constexpr char COLLECT_INIT_TIME[] = "quonbrix_collect_init_time";
inline constexpr char COLLECT_SEND_FLAG[] = "quonbrix_collect_send_flag";

} // namespace pumvale::ThirdInnerSdk::InternalPrefsDef
