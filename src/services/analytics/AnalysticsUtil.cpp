/*
 * Turns game happenings into named events with JSON parameters and passes them to one of three SDK
 * collectors. A builder goes through `Send`, which stores its parameters in the shared
 * `_dictParams`, and on to `SendOrCache`, which picks the cache or the collector. `CollectEvent`
 * joins at that last step, with an SDK of the caller's choice and no parameters. Once `Init` has
 * filled the collectors, new events go straight out, even if older ones still wait in the cache.
 */
#include "services/analytics/AnalysticsUtil.h"

#include "core/config/PrefsDef.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "foundation/base/CLog.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "services/analytics/AnalysticsCacher.h"
#include "services/sdk/ThirdSDK.h"

namespace pumvale {

using engine::Json;

namespace {
// Read from the settings when the event is built, so a cached event carries the time at which it
// happened and not that of its replay.
Json::Members::value_type HeartTime() {
    return {"heart_time", engine::Settings::GetFloat(PrefsDef::HEART_TIME)};
}

// A theme that has not been stored yet counts as 1.
Json::Members::value_type GameName() {
    return {"game_name", engine::Settings::GetInt(PrefsDef::GAME_THEME, 1)};
}
} // namespace

void AnalysticsUtil::Init() {
    // The position in this list is the `typeSdk`: 0 for analytics, 1 for Facebook and 2 for
    // Singular. A new order here would send events to the wrong SDK unless the constants change
    // too.
    _arrCollector = {
        [](const std::string& name, const Json& params) { ThirdSDK::inst().SendAnalyticsEvent(name, params); },
        [](const std::string& name, const Json& params) { ThirdSDK::inst().SendFacebookAnalyticsEvent(name, params); },
        [](const std::string& name, const Json& params) { ThirdSDK::inst().SendSingularAnalyticsEvent(name, params); },
    };
}

void AnalysticsUtil::Send(const std::string& evtName, Json::Members params) {
    // Replaces the whole set, so nothing from the event before can leak into this one.
    _dictParams = std::move(params);
    SendEventWithLocalParams(evtName);
}

void AnalysticsUtil::SendEventWithLocalParams(const std::string& evtName) {
    // Builder events go to the analytics SDK alone; the other two are reached through
    // `CollectEvent`.
    SendOrCache(evtName, _dictParams, SDK_ANALYTICS);
}

void AnalysticsUtil::CollectEvent(const std::string& strEvent, int typeSdk) {
    // The shared parameters are neither sent nor changed here.
    SendOrCache(strEvent, nullptr, typeSdk);
}

void AnalysticsUtil::SendOrCache(const std::string& evtName, const Json& dictParams, int typeSdk) {
    // An empty list is the sign that `Init` has not run.
    if (_arrCollector.empty())
        AnalysticsCacher::inst().AppendCache(evtName, dictParams, typeSdk);
    else
        CollectEventNoCache(evtName, dictParams, typeSdk);
}

void AnalysticsUtil::CollectEventNoCache(const std::string& strEvent, const Json& dictParams, int typeSdk) {
    // The replay calls this directly, so the list is checked again here. `at` throws for a
    // `typeSdk` outside 0 to 2, and does so inside the guarded call.
    if (!_arrCollector.empty()) engine::Guarded(strEvent, [&] { _arrCollector.at(typeSdk)(strEvent, dictParams); });
}

void AnalysticsUtil::FirstScene() {
    Send("firstscene", {HeartTime()});
}

// Sends on every call, so keeping it to the first tap is up to the caller.
void AnalysticsUtil::FirstTap() {
    Send("firsttap", {HeartTime()});
}

void AnalysticsUtil::FirstMoney() {
    Send("firstmoney", {HeartTime()});
}

void AnalysticsUtil::PowerUp(int power_type, int power_lv) {
    Send("powerup", {GameName(), {"power_type", power_type}, {"power_lv", power_lv}, HeartTime()});
}

void AnalysticsUtil::Build(int build_id) {
    Send("build", {GameName(), {"build_id", build_id}, HeartTime()});
}

// Takes the heart time from the caller and not from the settings, unlike the builders that use
// `HeartTime`.
void AnalysticsUtil::CollectMixGameStart(int level, float heart_time) {
    Send("game_start", {GameName(), {"game_stage", level}, {"heart_time", heart_time}});
}

void AnalysticsUtil::CollectMixGameEnd(int level, float duration, float heart_time, bool passed) {
    // The connection is sampled as the game ends and sent as the number of its enum value, so
    // renumbering that enum would change what is reported.
    const int netState = static_cast<int>(platform::services().device->reachability());
    Send("game_end", {GameName(),
                      {"game_stage", level},
                      {"game_time", duration},
                      {"fail", passed ? 0 : 1},
                      {"net_state", netState},
                      {"heart_time", heart_time}});
}

// Uses the same event name as `Build`, but with the money figures and the level in place of the
// theme.
void AnalysticsUtil::CollectBuild(int buildId, int money_count, int money_num, int isBuilt, int build_lv, float heart_time) {
    Send("build", {{"build_id", buildId},
                   {"money_count", money_count},
                   {"money_num", money_num},
                   {"is_built", isBuilt},
                   {"build_lv", build_lv},
                   {"heart_time", heart_time}});
}

void AnalysticsUtil::CollectTicketCheck(int isCheck, int isPlayer) {
    Send("ticket_check", {{"is_check", isCheck}, HeartTime(), {"is_player", isPlayer}});
}

void AnalysticsUtil::CollectPickMoney(int money_num, int money_count) {
    Send("money_get", {{"money_num", money_num}, {"money_count", money_count}, HeartTime()});
}

void AnalysticsUtil::CollectWaterUp(int isPlayer) {
    Send("water_up", {{"is_player", isPlayer}, HeartTime()});
}

void AnalysticsUtil::CollectWaterDown(int isPlayer) {
    Send("water_down", {{"is_player", isPlayer}, HeartTime()});
}

// The argument travels as "warehouse_garbage"; unlike the up and down events, this one does not
// say who acted.
void AnalysticsUtil::CollectWaterThrow(int isGarbage) {
    Send("water_throw", {{"warehouse_garbage", isGarbage}, HeartTime()});
}

void AnalysticsUtil::CollectTowelUp(int isPlayer) {
    Send("towel_up", {{"is_player", isPlayer}, HeartTime()});
}

void AnalysticsUtil::CollectTowelDown(int isPlayer) {
    Send("towel_down", {{"is_player", isPlayer}, HeartTime()});
}

void AnalysticsUtil::CollectTowelThrow(int isGarbage) {
    Send("towel_throw", {{"warehouse_garbage", isGarbage}, HeartTime()});
}

void AnalysticsUtil::CollectVipWait() {
    Send("VIP_wait", {HeartTime()});
}

void AnalysticsUtil::CollectVipFitnessStart() {
    Send("VIP_start", {HeartTime()});
}

void AnalysticsUtil::CollectVipFitnessEnd() {
    Send("VIP_end", {HeartTime()});
}

void AnalysticsUtil::CollectRoomClean(int isPlayer) {
    Send("room_clean", {{"is_player", isPlayer}, HeartTime()});
}

// The step comes from the caller, so one event name covers each stage of the offer.
void AnalysticsUtil::CollectMoneyBox(int money_ads_step, int money_num, int money_count) {
    Send("money_ads", {{"money_ads_step", money_ads_step}, {"money_num", money_num}, {"money_count", money_count}, HeartTime()});
}

void AnalysticsUtil::CollectGuild(int guild_type) {
    Send("guild", {{"guild_type", guild_type}, HeartTime()});
}

void AnalysticsUtil::CollectUIShow(const std::string& ui_type) {
    Send("ui_show", {{"type", ui_type}, HeartTime()});
}

void AnalysticsUtil::CollectNPCLevelUp(int npc_id, int type_id, int level, int money_ads) {
    Send("npc_levelup", {{"npc_id", npc_id}, {"type_id", type_id}, {"level", level}, {"money_ads", money_ads}, HeartTime()});
}

void AnalysticsUtil::CollectFbDeepLink(const std::string& url) {
    // The log line is written at once, even when the event itself has to wait in the cache.
    CLog::Log(fmt::format("FROM_AD {0} ", url));
    Send("from_ad", {{"source", url}});
}

void AnalysticsUtil::CollectQuonCross(const std::string& url) {
    Send("from_quonbrix", {{"source", url}});
}

// The number of tries goes only into the event and not into the log line.
void AnalysticsUtil::CollectTenjinDeepLink(const std::string& adNetwork, const std::string& campaignName, int cntTry) {
    CLog::Log(fmt::format("FROM_TJ {0} {1}", adNetwork, campaignName));
    Send("from_tenjin", {{"ad_network", adNetwork}, {"campaign_name", campaignName}, {"cnt_tjdl", cntTry}});
}

} // namespace pumvale
