#pragma once

#include "foundation/base/SingletonBase.h"
#include "services/sdk/ThirdSDK.h"
#include "services/sdk/inner/FirebaseRemoteConfigWrapper.h"
#include "services/sdk/inner/InternalAnalysticsCacher.h"

#include <atomic>
#include <memory>
#include <string>

namespace pumvale::ThirdInnerSdk {

/// The adapter of the analytics service, which also starts remote configuration and crash reports.
class FirebaseSDK final : public SingletonBase<FirebaseSDK> {
public:
    /// When set, every event carries the level that it answers.
    static inline engine::Delegate<int()> fetchGameLv;

    void Init();
    bool IsFirebaseAvailable() const { return _firebaseInitComplete.load(std::memory_order_acquire); }

    /// Cached until the service has started.
    void SendAnalyticsEvent(const std::string& eventName, engine::Json dicParam);
    void SendAnalyticsEventDirect(const std::string& eventName, const engine::Json& dicParam);
    /// Dropped until the service has started.
    void SetUserProperty(const std::string& name, const std::string& property);
    void GetFirebaseInstanceId();

    ThirdSdk::IQuonFirebaseRemoteConfig& GetRemoteConfigInterface() const { return _remoteConfig; }
    std::shared_ptr<ThirdSdk::IQuonFirebaseAuth> GetAuthInterface() const { return _auth; }
    std::shared_ptr<ThirdSdk::IQuonFirebaseFirestore> GetFirestoreInterface() const { return _iFirestore; }
    std::shared_ptr<ThirdSdk::IQuonFirebaseDatabase> GetFirebaseDatabaseInterface() const { return _iDatabase; }
    std::shared_ptr<ThirdSdk::IQuonFirebaseStorage> CreateFirebaseStorageInterface() const;

    void OnActive() {}
    void InitFirebaseMessage() {}
    void InitDynamicLinks() {}
    void OnDynamicLink(const engine::Json& /*sender*/, const engine::Json& /*args*/) {}
    void SubscribeMessage(const std::string& /*topic*/) {}
    void UnsubscribeMessage(const std::string& /*topic*/) {}

private:
    friend SingletonBase;
    FirebaseSDK();

    /// Runs on the service's thread.
    void InitializeFirebase();
    void CheckSendCacheEvent();

    std::atomic<bool> _firebaseInitComplete = false;
    InternalAnalysticsCacher _eventCache;

    // Made here and never replaced, so that the service's thread has nothing to write but the flag.
    FirebaseRemoteConfigWrapper& _remoteConfig = FirebaseRemoteConfigWrapper::inst();
    const std::shared_ptr<ThirdSdk::IQuonFirebaseAuth> _auth;
    const std::shared_ptr<ThirdSdk::IQuonFirebaseFirestore> _iFirestore;
    const std::shared_ptr<ThirdSdk::IQuonFirebaseDatabase> _iDatabase;
};

} // namespace pumvale::ThirdInnerSdk
