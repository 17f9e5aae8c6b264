/*
 * Declares the single entry point through which the game reaches analytics, sharing, remote
 * configuration, consent and device facts. Calls with an empty or constant inline body do nothing
 * or give a fixed answer; the others forward to a manager that is itself a single instance. `Init`
 * comes first, since events are dropped until it has supplied the main thread function. Answers
 * that arrive later come as `ThirdEvent` events, heard through `AddListener`, or through a
 * callback given with the request.
 */
#pragma once

#include "engine/base/Json.h"
#include "engine/base/Time.h"
#include "services/sdk/IQuonFirebaseRemoteConfig.h"
#include "services/sdk/ThirdEvent.h"
#include "services/sdk/ThirdThread.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {
// Only references to it appear below, so the declaration is enough and the header need not include
// the engine's scene code.
class SceneObject;
}

namespace pumvale::ThirdSdk {

// These four are named here only inside `std::shared_ptr` results, which allow an incomplete type.
// Code that calls their methods must include their own headers.
class IQuonFirebaseAuth;
class IQuonFirebaseDatabase;
class IQuonFirebaseFirestore;
class IQuonFirebaseStorage;

using StringMap = std::map<std::string, std::string>;
using UtcSecondDelegate = engine::Delegate<std::uint32_t()>;
using CheckSendAnalyticsEventCallback = engine::Delegate<bool(const std::string& eventName)>;

/// The one door to the outside services. It holds nothing: each operation goes to an inner manager, or has a fixed answer.
/// An event's parameters are a JSON object, or null for none.
class ThirdSDK {
public:
    // Created on the first call and kept for the rest of the run; the language makes that first
    // creation happen once, even with several threads.
    static ThirdSDK& inst();

    // Start-up and events.
    void Init(ThirdEventMainThread mainThread, engine::SceneObject& rootObj, engine::Delegate<int()> fetchGameLv, bool banUmp);
    // The second half of `Init`. Called alone it leaves the main thread function unset, so events
    // would still be dropped.
    void InitInnerSDK(engine::SceneObject& rootObj, bool banUmp);
    // To be called on each return to the foreground, after `Init`.
    void OnActive();
    void AddListener(THIRD_EVENT_TYPE eventType, const ThirdEvent::Listener& listener);
    // Pass a listener equal to the one that was added; an object that goes away before the run
    // ends should remove its own.
    void RemoveListener(THIRD_EVENT_TYPE eventType, const ThirdEvent::Listener& listener);
    /// The response may run on any thread.
    void RequestUmpConsent(std::function<void()> consentResponse);
    // Always answers false, through `TET_IDFA_PERMISSION_REQ_COMPLETE`, without asking the player.
    void RequestIDFAPermission(engine::SceneObject& rootObj);
    // Has no effect: the value is neither stored nor passed on.
    void SetThirdSdkIDFAPermission(bool) {}

    // Analytics and attribution.
    void SendAnalyticsEvent(const std::string& eventName, const engine::Json& dicParam = {});
    /// As `SendAnalyticsEvent`, even for an ignored event.
    void SendFirebaseAnalyticsEvent(const std::string& eventName, const engine::Json& dicParam = {});
    // Reaches Facebook alone, and is not held back by `SetIgnoreEvent` at this level.
    void SendFacebookAnalyticsEvent(const std::string& eventName, const engine::Json& dicParam = {});
    // Reaches Singular alone, likewise without the ignore check.
    void SendSingularAnalyticsEvent(const std::string& eventName, const engine::Json& dicParam = {});
    void SendSingularAdRevenueEvent(const std::string& eventName, double amount);
    /// Names with commas between them.
    void SetIgnoreEvent(const std::string& ignoreStr);
    void SetUserProperty(const std::string& name, const std::string& property);
    // Returns nothing, so the id cannot be read from this call itself.
    void GetFirebaseInstanceId();
    bool IsFirebaseAvailable() const;
    // The same answer as `IsFirebaseAvailable`, under a second spelling for callers that use it.
    bool IsFirebaseAvaliable() const { return IsFirebaseAvailable(); }
    void SetSingularConfig(const std::string& apiKey, const std::string& apiSecret);
    void AddAdPaidSentEventParam(float checkPaid, std::uint32_t limitSec, const std::string& eventName);
    void SetAdsLTVThresholdVal(const std::string& val);
    double GetTotalAccumulatePaid() const;
    // Always zero, whatever the advert type, because this class counts no shows.
    int GetAdShowCnt(int /*adType*/) const { return 0; }
    // Has no effect, which matches `GetAdShowCnt`: with the count fixed at 0, no number of shows
    // is ever reached.
    void AddAdShowSentEventParam(int /*adType*/, int /*adCnt*/, const std::string& /*eventName*/) {}
    void Share(const std::string& contentURL, const std::string& contentTitle, const std::string& contentDescription,
               const std::string& photoURL);
    void Invite(const std::string& message);

    // Remote configuration.
    IQuonFirebaseRemoteConfig& GetRemoteConfigInterface() const;
    // Hands the defaults to the remote source itself. They are separate from
    // `RmtCfgDef::defaultCfg`, which `RmtCfg` consults only when the source has no value.
    void SetRemoteConfig(const engine::Json::Members& dictCfg) { GetRemoteConfigInterface().SetDefault(dictCfg); }
    // Looks for exactly this key. It adds no "and_" prefix and ignores the built-in defaults, so
    // false here does not mean that `RmtCfg` has nothing to give.
    bool HasRemoteConfig(const std::string& key) const { return GetRemoteConfigInterface().Contains(key); }
    template <class T>
    T GetRemoteConfigValue(const std::string& key) const {
        // An absent key and an unreadable value both give `T{}`, so a result of 0 or false may
        // mean either. Ask `HasRemoteConfig` first where the difference matters, or use `RmtCfg`
        // to get the platform's value and the built-in default.
        return GetRemoteConfigInterface().GetValue<T>(key);
    }

    // Accounts, cloud data and messages, none of which this game has.
    std::shared_ptr<IQuonFirebaseStorage> CreateFirebaseStorageInterface() const;
    std::shared_ptr<IQuonFirebaseAuth> GetAuthInterface() const;
    std::shared_ptr<IQuonFirebaseFirestore> GetFirebaseFirestoreInterface() const;
    std::shared_ptr<IQuonFirebaseDatabase> GetFirebaseDatabaseInterface() const;
    void SubscribeFcmMessage(const std::string& topic);
    void UnsubscribeFcmMessage(const std::string& topic);
    void SetAnalyticsCurrentScreen(const std::string&, const std::string&) {}
    // Starts no fetch and sends no event, so nothing should wait for an answer to this call.
    void FetchRemoteConfig() {}
    // This and the other login calls finish without any event, and `HasLoggedin` stays false
    // afterwards.
    void LoginAnonymous() {}
    void LoginWithFacebook() {}
    void LoginWithGoogle(const std::string&) {}
    void SignOut() {}
    void SetDataBaseUrl(const std::string&, const std::string&) {}
    void SaveDataToDatabase(const engine::Json&, bool) {}
    void GetDataFromDatabase() {}
    // Always empty, in line with `HasLoggedin`, so it cannot serve as a key that tells players
    // apart.
    std::string GetUserId() const { return {}; }
    std::string GetDisplayName() const { return {}; }
    bool HasLoggedin() const { return false; }

    // The device and the install.
    /// Empty when it is not known.
    std::string GetCurCountryCode() const;
    /// Guessed from the language when it is not known.
    std::string GetCurFixedCountryCode() const;
    std::string GetAdvertisingId() const;
    std::string GetOSVersion() const;
    std::string GetOSBuild() const;
    // Sends no `TET_GET_APP_SET_ID` event, so a listener for it gets no answer from this call.
    void GetAppSetId() {}
    void GetGoogleInstallReferrerInfo();
    std::uint32_t utcInstallTime() const;
    bool is1stInstall() const;
    std::uint32_t GetUtcSecond() const;
    int GetStandDpi() const;
    bool HasCutoutInScreen() const;
    int GetCutoutSize() const;
    // Fixed at false, with `GetBangsHeight` at 0, even where `HasCutoutInScreen` is true. Layout
    // that must avoid a cutout should use `HasCutoutInScreen` and `GetCutoutSize`.
    bool HasBangs() const { return false; }
    int GetBangsHeight() const { return 0; }

    // The inactive adapters: these have no effect outside them.
    void RecordException(const std::string& name, const std::string& reason, const std::string& stackTrace);
    void SetBuglyConfig(const std::string& appId);
    void SetUMengConfig(const std::string& appKey, const std::string& channelId);
    void StartAnalyticsLevel(const std::string& level);
    void FinishAnalyticsLevel(const std::string& level);
    void SetAppsFlyerConfig(const std::string& appsFlyerKey, const std::string& appId);
    void SetAppsFlyerCheckEventCallback(CheckSendAnalyticsEventCallback callback);
    void StopAppsFlyerTrack();
    void SetNotificationInitParams(bool willHandleReceivedNotifications, bool cleanAllWhileInit);
    // The trigger is a point in time, whereas the overload below takes a number of seconds.
    void ScheduleNotification(int id, engine::Time::WallTime trigger, const std::string& title, const std::string& text,
                              const StringMap& userData);
    // A plain `int` selects this overload: 90 means ninety seconds, not a clock time.
    void ScheduleNotification(int id, int triggerInSeconds, const std::string& title, const std::string& text, const StringMap& userData);
    void ScheduleNotificationRepeating(int id, engine::Time::WallTime firstTrigger, int intervalSeconds, const std::string& title,
                                       const std::string& text, const StringMap& userData);
    // Takes no interval, unlike `ScheduleNotificationRepeating`, because the daily step is part of
    // the call's meaning.
    void ScheduleNotificationRepeatingByDay(int id, engine::Time::WallTime firstTrigger, const std::string& title, const std::string& text,
                                            const StringMap& userData);
    void CancelNotification(int id);
    void SetKochavaConfig(const std::string& appGuid, bool needGetAttr);
    void SetTenjinConfig(const std::string& apiKey);
    void DelayGetTenjinDeeplink();
    void SetAdjustConfig(const std::string& appToken);
    void SendAdjustEvent(const std::string& eventToken);
    void SendAdjustRevenueEvent(const std::string& eventToken, double revenue);
    void SetGoogleCloudConfig(const std::string& userId, const std::string& version, int sendInterval);

private:
    // Private, so that outside code has to go through `inst()`.
    ThirdSDK() = default;
};

} // namespace pumvale::ThirdSdk

namespace pumvale {
using ThirdSdk::THIRD_EVENT_TYPE;
using ThirdSdk::ThirdSDK;
} // namespace pumvale
