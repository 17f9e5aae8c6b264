// The part of the facade that leads to the inactive adapters.
#include "services/sdk/ThirdSDK.h"
#include "services/sdk/inactive/InactiveAdapters.h"

namespace pumvale::ThirdSdk {

using namespace ThirdInnerSdk;

void ThirdSDK::RecordException(const std::string& name, const std::string& reason, const std::string& stackTrace) {
    // The three texts go to the adapter as they are. Nothing is thrown or rethrown here, so the
    // caller still has to deal with the failure it is recording.
    BuglyManager::inst().RecordException(name, reason, stackTrace);
}

void ThirdSDK::SetBuglyConfig(const std::string& appId) {
    BuglyManager::inst().SetBuglyConfig(appId);
}

void ThirdSDK::SetUMengConfig(const std::string& appKey, const std::string& channelId) {
    // The key and the channel are both plain strings, so swapping them would compile; keep the
    // order the same through both calls.
    UMengManager::inst().SetUMengConfig(appKey, channelId);
}

void ThirdSDK::StartAnalyticsLevel(const std::string& level) {
    // Pair it with `FinishAnalyticsLevel` and the same level text. The pairing is not checked at
    // this level.
    UMengManager::inst().StartAnalyticsLevel(level);
}

void ThirdSDK::FinishAnalyticsLevel(const std::string& level) {
    UMengManager::inst().FinishAnalyticsLevel(level);
}

void ThirdSDK::SetAppsFlyerConfig(const std::string& appsFlyerKey, const std::string& appId) {
    // The key comes first and the application's id second, both unchecked here.
    AppsFlyerManager::inst().SetAppsFlyerConfig(appsFlyerKey, appId);
}

void ThirdSDK::SetAppsFlyerCheckEventCallback(CheckSendAnalyticsEventCallback callback) {
    // The callback is taken by value and moved on, so this class keeps no copy. It has the shape
    // of a filter: an event's name goes in and a bool comes out.
    AppsFlyerManager::inst().SetCheckAnalyticsEventCallback(std::move(callback));
}

void ThirdSDK::StopAppsFlyerTrack() {
    AppsFlyerManager::inst().StopAppsFlyerTrack();
}

void ThirdSDK::SetNotificationInitParams(bool willHandleReceivedNotifications, bool cleanAllWhileInit) {
    // The two choices are plain fields of the adapter, written one after the other, so both are
    // replaced on every call. Passing (true, false) also clears an earlier `CleanAllWhileInit`.
    UTNotificationsManager::inst().WillHandleReceivedNotifications = willHandleReceivedNotifications;
    UTNotificationsManager::inst().CleanAllWhileInit = cleanAllWhileInit;
}

void ThirdSDK::ScheduleNotification(int id, engine::Time::WallTime trigger, const std::string& title, const std::string& text,
                                    const StringMap& userData) {
    // The trigger keeps its `WallTime` type, which selects the adapter's overload for a point in
    // time.
    UTNotificationsManager::inst().ScheduleNotification(id, trigger, title, text, userData);
}

void ThirdSDK::ScheduleNotification(int id, int triggerInSeconds, const std::string& title, const std::string& text,
                                    const StringMap& userData) {
    // Still an `int` here, so the adapter's overload for a delay is chosen. Turning it into a
    // `WallTime` on the way would change the meaning.
    UTNotificationsManager::inst().ScheduleNotification(id, triggerInSeconds, title, text, userData);
}

void ThirdSDK::ScheduleNotificationRepeating(int id, engine::Time::WallTime firstTrigger, int intervalSeconds, const std::string& title,
                                             const std::string& text, const StringMap& userData) {
    // The first trigger is a point in time but the interval is in seconds, so 3600 stands for an
    // hourly repeat.
    UTNotificationsManager::inst().ScheduleNotificationRepeating(id, firstTrigger, intervalSeconds, title, text, userData);
}

void ThirdSDK::ScheduleNotificationRepeatingByDay(int id, engine::Time::WallTime firstTrigger, const std::string& title,
                                                  const std::string& text, const StringMap& userData) {
    // No interval is passed on; the daily repeat is expressed by the choice of method.
    UTNotificationsManager::inst().ScheduleNotificationRepeatingByDay(id, firstTrigger, title, text, userData);
}

void ThirdSDK::CancelNotification(int id) {
    // The id is the number given when scheduling, so callers must keep it, or use fixed ones, to
    // be able to cancel.
    UTNotificationsManager::inst().CancelNotification(id);
}

void ThirdSDK::SetKochavaConfig(const std::string& appGuid, bool needGetAttr) {
    // `needGetAttr` is only passed along; no attribution event is sent from here.
    KochavaManager::inst().SetKochavaConfig(appGuid, needGetAttr);
}

void ThirdSDK::SetTenjinConfig(const std::string& apiKey) {
    TenjinManager::inst().SetTenjinConfig(apiKey);
}

void ThirdSDK::DelayGetTenjinDeeplink() {
    // The adapter's method has a slightly different name, so a search for the facade's name alone
    // will not find it.
    TenjinManager::inst().DelayGetDeeplink();
}

void ThirdSDK::SetAdjustConfig(const std::string& appToken) {
    AdjustManager::inst().SetAdjustConfig(appToken);
}

void ThirdSDK::SendAdjustEvent(const std::string& eventToken) {
    // Adjust events are identified by a token, not by the readable names that `SendAnalyticsEvent`
    // takes, and the ignore list is not consulted.
    AdjustManager::inst().SendEvent(eventToken);
}

void ThirdSDK::SendAdjustRevenueEvent(const std::string& eventToken, double revenue) {
    // The revenue is a bare number: no currency goes with it.
    AdjustManager::inst().SendRevenueEvent(eventToken, revenue);
}

void ThirdSDK::SetGoogleCloudConfig(const std::string& userId, const std::string& version, int sendInterval) {
    // The unit of `sendInterval` is not fixed at this level; the number is handed on unchanged.
    GoogleCloudManager::inst().SetGoogleCloudConfig(userId, version, sendInterval);
}

} // namespace pumvale::ThirdSdk
