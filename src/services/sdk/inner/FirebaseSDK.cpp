/*
 * Starts the analytics service once its dependencies are confirmed, then brings up remote
 * configuration and crash reports. An atomic flag divides the two phases: before it is set, events
 * go into the cache while user properties and id requests are dropped; afterwards they go straight
 * to the service. Cached events are replayed through the main thread queue by the same direct
 * send.
 */
#include "services/sdk/inner/FirebaseSDK.h"

#include "engine/base/Log.h"
#include "platform/AnalyticsService.h"
#include "platform/Services.h"
#include "services/sdk/inactive/CloudNoImp.h"
#include "services/sdk/inner/InnerSdk.h"

namespace pumvale::ThirdInnerSdk {

using engine::Json;

namespace {
platform::AnalyticsService& Service() {
    return *platform::services().analytics;
}
} // namespace

FirebaseSDK::FirebaseSDK()
    : _auth(std::make_shared<ThirdSdk::FirebaseAuthWrapperNoImp>()),
      _iFirestore(std::make_shared<ThirdSdk::FirebaseFirestoreWrapperNoImp>()),
      _iDatabase(std::make_shared<ThirdSdk::FirebaseDatabaseWrapperNoImp>()) {}

void FirebaseSDK::Init() {
    Service().CheckDependencies([this](bool available) {
        if (available)
            InitializeFirebase();
        else
            Raise(TET_FIREBASE_INIT_FAILURE);
        // Raised whether or not the service could be started, so those waiting for it are not held
        // up by a failure.
        Raise(TET_FIREBASE_LOGIN_UPDATE);
    });
}

void FirebaseSDK::InitializeFirebase() {
    // The release store pairs with the acquire load in IsFirebaseAvailable, which other threads
    // call. It comes first because remote configuration lookups are refused while the flag is
    // unset.
    _firebaseInitComplete.store(true, std::memory_order_release);
    Service().EnableCollection();
    CheckSendCacheEvent();
    _remoteConfig.Init();
    Service().EnableCrashReports();
    Raise(TET_FIREBASE_INIT_COMPLETE);
}

void FirebaseSDK::CheckSendCacheEvent() {
    _eventCache.QueueReplay([this](const auto& event) { SendAnalyticsEventDirect(event.nameEvt, event.dictParams); });
}

void FirebaseSDK::SendAnalyticsEvent(const std::string& eventName, Json dicParam) {
    // Added before the event may be cached, so a replayed event carries the level at which it
    // happened and not the level at replay.
    if (fetchGameLv) dicParam.Set("quon_lv", fetchGameLv());
    if (IsFirebaseAvailable())
        SendAnalyticsEventDirect(eventName, dicParam);
    else
        _eventCache.AppendCache(eventName, dicParam);
}

// Does not look at the flag, so callers must know that the service has started.
void FirebaseSDK::SendAnalyticsEventDirect(const std::string& eventName, const Json& dicParam) {
    Json::Members params;
    for (const auto& [name, value] : MembersOf(dicParam)) {
        // Only numbers and texts pass as they are. {"lv": 3, "ok": true} becomes lv = 3 and
        // is_error_type = "ok": the boolean is lost, but its name is reported. A null keeps its
        // name with a fixed text and is reported as well.
        if (value.IsNumber() || value.IsString()) {
            params.emplace_back(name, value);
            continue;
        }
        if (value.IsNull()) params.emplace_back(name, "is null value");
        params.emplace_back("is_error_type", name);
        engine::Log::Info("error analytics type:{}:{}", eventName, name);
    }
    engine::Guarded("analytics", [&] { Service().LogEvent(eventName, params); });
}

void FirebaseSDK::SetUserProperty(const std::string& name, const std::string& property) {
    if (IsFirebaseAvailable()) Service().SetUserProperty(name, property);
}

void FirebaseSDK::GetFirebaseInstanceId() {
    if (IsFirebaseAvailable()) Service().FetchInstanceId([](const std::string& id) { Raise(TET_FIREBASE_GET_INSTANCE_ID, id); });
}

std::shared_ptr<ThirdSdk::IQuonFirebaseStorage> FirebaseSDK::CreateFirebaseStorageInterface() const {
    // Each call makes a new object, unlike the other interfaces, which are shared.
    return std::make_shared<ThirdSdk::FirebaseStorageWrapperNoImp>();
}

} // namespace pumvale::ThirdInnerSdk
