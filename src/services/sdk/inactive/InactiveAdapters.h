/*
 * Gives unused services the same surface as working ones, so start-up code can configure and call
 * them without special cases. Three templates build on one another: the adapter adds start-up and
 * resuming, the collector adds events, and the caching collector adds a store for them. Each takes
 * the concrete type as its argument and passes it to SingletonBase. The setters keep what they are
 * given, while most other methods have empty bodies.
 */
#pragma once

#include "foundation/base/SingletonBase.h"
#include "services/sdk/inactive/InactiveRecords.h"
#include "services/sdk/inner/InnerSdk.h"
#include "services/sdk/inner/InternalAnalysticsCacher.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

// Adapters for services that this game does not use. They keep their settings and talk to nobody.
namespace pumvale::ThirdInnerSdk {

/// What an adapter is asked to do at start-up and on resuming.
template <class T>
struct InactiveAdapter : SingletonBase<T> {
    // Among the adapters here only TenjinManager::Init changes this; for the others it stays false
    // after Init.
    bool hasInitComplete = false;

    // Not virtual: a derived type that declares its own Init hides both of these, and calls
    // through the base would still reach the empty ones.
    void Init() {}
    void Init(engine::SceneObject& /*rootObj*/) {}
    void OnActive() {}
};

/// One that is also offered events.
template <class T>
struct InactiveCollector : InactiveAdapter<T> {
    // Drops the event and gives the caller no sign of it.
    void SendAnalyticsEvent(const std::string& /*name*/, const engine::Json& /*dicParam*/) {}
};

/// One that would hold its events until its service is ready.
template <class T>
struct InactiveCachingCollector : InactiveCollector<T> {
    // Nothing in this template fills or empties it, since the event and sending methods have empty
    // bodies.
    InternalAnalysticsCacher eventCache;

    void CheckSendCacheEvent() {}
    void OnProcessTickerSendCache() {}
};

// These four add nothing of their own, but each still needs its own type, because the type is what
// picks the singleton.
struct HuaweiManager final : InactiveCollector<HuaweiManager> {};
struct GameAnalyticsManager final : InactiveCachingCollector<GameAnalyticsManager> {};
struct DrovixManager final : InactiveCachingCollector<DrovixManager> {};
struct TervaneSDKManager final : InactiveAdapter<TervaneSDKManager> {};

// Topics are not remembered, so subscribing and then unsubscribing leaves no trace.
struct FirebaseMessage final : InactiveAdapter<FirebaseMessage> {
    void SubscribeMessage(const std::string& /*topic*/) {}
    void UnsubscribeMessage(const std::string& /*topic*/) {}
};

struct AdjustManager final : InactiveAdapter<AdjustManager> {
    std::string appToken;

    // Keeps the token without checking it; an empty one is stored like any other.
    void SetAdjustConfig(const std::string& token) { appToken = token; }
    void SendEvent(const std::string& /*eventToken*/) {}
    void SendRevenueEvent(const std::string& /*eventToken*/, double /*revenue*/) {}
};

struct AppsFlyerManager final : InactiveCollector<AppsFlyerManager> {
    std::string appsFlyerKey, appId;
    ThirdSdk::CheckSendAnalyticsEventCallback checkEventCallback;

    // std::tie makes tuples of references, so this assigns both strings in one step, pairing them
    // by position: the order on the two sides must match.
    void SetAppsFlyerConfig(const std::string& key, const std::string& id) { std::tie(appsFlyerKey, appId) = std::tie(key, id); }
    // Taken by value and moved, so the caller's delegate is copied at most once. It is stored here
    // but not called by this type.
    void SetCheckAnalyticsEventCallback(ThirdSdk::CheckSendAnalyticsEventCallback callback) { checkEventCallback = std::move(callback); }
    void StopAppsFlyerTrack() {}
};

struct BuglyManager final : InactiveAdapter<BuglyManager> {
    std::string appId;

    void SetBuglyConfig(const std::string& id) { appId = id; }
    // Discards the report, so a caller that needs a trace of the exception must log it elsewhere.
    void RecordException(const std::string& /*name*/, const std::string& /*reason*/, const std::string& /*stackTrace*/) {}
};

// Keeps its settings and can report on the network, but the methods that would load, save or send
// its log have empty bodies, so lstLogCache is not touched by them.
struct GoogleCloudManager final : InactiveCollector<GoogleCloudManager> {
    std::string userId, version;
    int cloudSendInterval = 0;
    // Starts at 1 and stays there, since IncLogInstId() does nothing.
    int logInstId = 1;
    bool hasSetConfig = false;
    std::vector<GoogleCloudCacheData> lstLogCache;

    void SetGoogleCloudConfig(const std::string& user, const std::string& appVersion, int sendInterval);
    // Asks the device on each call, so the answer may change between two calls.
    bool CheckNetIsValid() const;
    void InitCloudAndroidManager(const std::string& /*filePath*/) {}
    void CheckGoogleCloudActive() {}
    void LoadLogSaveData() {}
    void SaveLogCacheData() {}
    void IncLogInstId() {}
    void CheckSendLogToGoogleCloud() {}
    void SendAnalyticsEventDirect(const std::vector<GoogleCloudCacheData>& /*list*/) {}
    void OnOneMinuteUpdate() {}
};

struct KochavaManager final : InactiveAdapter<KochavaManager> {
    std::string appGuid;
    bool isNeedGetAttr = false;
    bool isTrackingTransparency = false;

    // Pairs a string with a flag by position, so the members must stay in the order of the
    // parameters.
    void SetKochavaConfig(const std::string& guid, bool needGetAttr) { std::tie(appGuid, isNeedGetAttr) = std::tie(guid, needGetAttr); }
    void SetThirdSdkIDFAPermission(bool isPermission) { isTrackingTransparency = isPermission; }
    // nullopt means that there are no attributes to use, which callers can tell from an empty map.
    std::optional<StringMap> ParseKochavaAttr(const std::string& /*attr*/) const { return std::nullopt; }
    /// What stands in its last pair of parentheses, or all of it when there is none.
    static std::string SubCreativeId(const std::string& creativeId);
};

struct TenjinManager final : InactiveAdapter<TenjinManager> {
    std::string apiKey;

    // Counts as ready once a key has been stored, so SetTenjinConfig must come first; run before
    // it, Init leaves the flag false. It also hides the base's form that takes a scene object.
    void Init() { hasInitComplete = !apiKey.empty(); }
    void SetTenjinConfig(const std::string& key) { apiKey = key; }
    void ConnectTenjin() {}
    void DelayGetDeeplink() {}
    // Raises an event for a first session only; other data is ignored.
    void DeferredDeeplinkCallback(const StringMap& data);
};

struct UMengManager final : InactiveCollector<UMengManager> {
    std::string appKey, channelId;

    // Both values are replaced together, so a later call leaves nothing of an earlier pair.
    void SetUMengConfig(const std::string& key, const std::string& channel) { std::tie(appKey, channelId) = std::tie(key, channel); }
    void StartAnalyticsLevel(const std::string& /*level*/) {}
    void FinishAnalyticsLevel(const std::string& /*level*/) {}
};

// Accepts notifications and schedules none. As no id is recorded, cancelling one that was
// scheduled does nothing either.
struct UTNotificationsManager final : InactiveAdapter<UTNotificationsManager> {
    using WallTime = engine::Time::WallTime;

    // Both flags are plain settings that no method here reads.
    bool WillHandleReceivedNotifications = true;
    bool CleanAllWhileInit = true;

    // Always false, so a caller that asks first can skip scheduling altogether.
    bool NotificationsAllowed() const { return false; }
    // Each takes an id, when it is due, a title, a text and the user's data.
    void ScheduleNotification(int, WallTime, const std::string&, const std::string&, const StringMap&) {}
    // An int in second place selects this form, a delay in seconds; a WallTime selects the one
    // above, a moment in time.
    void ScheduleNotification(int, int /*inSeconds*/, const std::string&, const std::string&, const StringMap&) {}
    // The interval is an int, between the first time and the title; the form by day leaves it out.
    void ScheduleNotificationRepeating(int, WallTime, int /*intervalSeconds*/, const std::string&, const std::string&, const StringMap&) {}
    void ScheduleNotificationRepeatingByDay(int, WallTime, const std::string&, const std::string&, const StringMap&) {}
    void CancelNotification(int /*id*/) {}
};

} // namespace pumvale::ThirdInnerSdk
