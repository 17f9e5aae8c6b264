/*
 * Declares the static entry points for analytics, with no instance to create. Most callers use a
 * named builder, which fixes the event's name and parameter keys; `CollectEvent` takes any name
 * and an SDK number. All of them share one parameter store that has no lock, so builders must not
 * run on two threads at once.
 */
#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Json.h"

#include <string>
#include <vector>

namespace pumvale {

/// One builder for each of the game's analytics events. Those built before `Init` wait in `AnalysticsCacher`.
class AnalysticsUtil {
public:
    /// The values of `typeSdk`.
    static constexpr int SDK_ANALYTICS = 0, SDK_APP_EVENTS = 1, SDK_ATTRIBUTION = 2;

    // Call this before `AnalysticsCacher::ValidateCache`, or the replay finds no collector.
    static void Init();

    /// Sends the parameters that the last builder left.
    static void SendEventWithLocalParams(const std::string& evtName);
    // For events that are a bare name; before `Init` they are cached like the others.
    static void CollectEvent(const std::string& strEvent, int typeSdk);
    /// Dropped before `Init`.
    static void CollectEventNoCache(const std::string& strEvent, const engine::Json& dictParams, int typeSdk);

    // The workout and the races.
    static void FirstScene();
    static void FirstTap();
    static void FirstMoney();
    static void PowerUp(int power_type, int power_lv);
    // Reports the theme and the heart time from the settings along with the id.
    static void Build(int build_id);
    static void CollectMixGameStart(int level, float heart_time);
    // The result is sent the other way round, as "fail": 0 when `passed` is true and 1 when it is
    // not.
    static void CollectMixGameEnd(int level, float duration, float heart_time, bool passed);

    // The gym.
    static void CollectBuild(int buildId, int money_count, int money_num, int isBuilt, int build_lv, float heart_time);
    static void CollectTicketCheck(int isCheck, int isPlayer);
    static void CollectPickMoney(int money_num, int money_count);
    static void CollectWaterUp(int isPlayer);
    static void CollectWaterDown(int isPlayer);
    static void CollectWaterThrow(int isGarbage);
    static void CollectTowelUp(int isPlayer);
    static void CollectTowelDown(int isPlayer);
    static void CollectTowelThrow(int isGarbage);
    static void CollectVipWait();
    static void CollectVipFitnessStart();
    static void CollectVipFitnessEnd();
    static void CollectRoomClean(int isPlayer);
    static void CollectMoneyBox(int money_ads_step, int money_num, int money_count);
    static void CollectGuild(int guild_type);
    static void CollectUIShow(const std::string& ui_type);
    // `money_ads` is passed on as given, with no check of its range.
    static void CollectNPCLevelUp(int npc_id, int type_id, int level, int money_ads);

    // Where the install came from.
    static void CollectFbDeepLink(const std::string& url);
    static void CollectQuonCross(const std::string& url);
    static void CollectTenjinDeepLink(const std::string& adNetwork, const std::string& campaignName, int cntTry);

private:
    using calleeCollectEvent = engine::Delegate<void(const std::string& eventName, const engine::Json& dicParam)>;

    // Takes the parameters by value, so a builder's list can be moved into the store.
    static void Send(const std::string& evtName, engine::Json::Members params);
    static void SendOrCache(const std::string& evtName, const engine::Json& dictParams, int typeSdk);

    // Stays filled after a send, which lets `SendEventWithLocalParams` use the same values under
    // another name.
    static inline engine::Json _dictParams;
    /// By `typeSdk`; empty until `Init`.
    static inline std::vector<calleeCollectEvent> _arrCollector;
};

} // namespace pumvale
