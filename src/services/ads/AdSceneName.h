/*
 * Holds the placement names as constants, so that a request and the configuration agree on the
 * spelling. A name must match its scene exactly: if ADTrader finds none, it is never ready, its
 * loads do nothing and a video request is answered with false.
 */
#pragma once

/// The placements of "cfg/AdCfg": the names by which the game asks for an advert.
namespace pumvale::AdSceneName {

inline constexpr char SCN_BANNER[] = "scn_banner";
inline constexpr char SCN_INSERT_GAME_START[] = "scn_insert_game_start";
inline constexpr char SCN_INSERT_IDLECD[] = "scn_insert_idlecd";
inline constexpr char SCN_VIDEO_STAFF[] = "scn_video_staff";
inline constexpr char SCN_VIDEO_IDLECASHBOX[] = "scn_video_idlecashbox";
inline constexpr char SCN_VIDEO_TOWEL[] = "scn_video_towel";
inline constexpr char SCN_VIDEO_WATER[] = "scn_video_water";
// Here and in the next two, the text differs from the constant's name; the text is what is looked
// up.
inline constexpr char SCN_VIDEO_BUILD[] = "scn_video_buildlevel3";
inline constexpr char SCN_VIDEO_LEVELUP[] = "scn_video_stafflevel";
inline constexpr char SCN_VIDEO_SUPERME[] = "scn_video_svip";
// From here to SCN_VIDEO_5MIN_AUTOTAP, the placements are also listed in AdLabor's PRELOADED and
// are requested as soon as the network is ready. A new one has to be added there to load early.
inline constexpr char SCN_VIDEO_POWERUP[] = "scn_video_powerup";
inline constexpr char SCN_VIDEO_CASH[] = "scn_video_cash";
inline constexpr char SCN_VIDEO_ENERGYDRINK[] = "scn_video_energydrink";
inline constexpr char SCN_VIDEO_POPUI_POWERUP[] = "scn_video_popui_powerup";
inline constexpr char SCN_VIDEO_30S_INCOME[] = "scn_video_30s_income";
inline constexpr char SCN_VIDEO_30S_STAMINA[] = "scn_video_30s_stamina";
inline constexpr char SCN_VIDEO_30S_SKILL[] = "scn_video_30s_skill";
inline constexpr char SCN_VIDEO_5MIN_AUTOTAP[] = "scn_video_5min_autotap";
inline constexpr char SCN_VIDEO_5MIN_AUTOPAY[] = "scn_video_5min_autopay";
inline constexpr char SCN_VIDEO_SETTLE[] = "scn_video_settle";

} // namespace pumvale::AdSceneName
