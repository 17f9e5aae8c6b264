#pragma once

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "foundation/base/SingletonBase.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace pumvale::ThirdInnerSdk {

/// The start of the outside services: consent first, then analytics, app events and the install referrer side by side.
/// Attribution starts last, and only if both the deep link and the referrer say that nobody else has a claim to this install.
class InternalSdkManager final : public SingletonBase<InternalSdkManager>, public engine::Object {
public:
    /// `banUmp` leaves the consent step out.
    void Init(engine::SceneObject& rootObj, bool banUmp);
    void OnActive();

    // The start for a platform that asks for leave to track instead of for consent.
    void InitSdk() { InitThirdSdk(); }
    void RequestIDFAPermission(engine::SceneObject& rootObj);
    void OnIDFAPermissionReqComplete();

    // Services that this game does without.
    void OnDrovixInitComplete();
    void InitDrovixSdk() {}
    void InitTervaneSdk() {}
    void InitGameAnalyticsSDK() {}
    void InitGoogleCloud() {}
    void CheckGetAppSetId() {}

private:
    friend SingletonBase;
    InternalSdkManager() = default;

    void OnUmpInitCompleteEvent();
    void InitThirdSdk();
    void InitCommonSdk();
    void InitInternalEventSdk();
    void InitFirebaseSdk();
    void InitFacebookSdk();
    void ProcessImitateUmpConsent();
    void OnFirebaseInitComplete();
    void OnFirebaseInitFail() { OnFirebaseInitComplete(); }
    void CheckThirdInitComplete();
    static void OnLogCallback(engine::LogLevel type, std::string_view condition);

    void GetGoogleInstallInfo();
    void OnDelayGoogleInstall();
    void OnGoogleInstallReferrerEvent(const engine::Json& obj);
    static void SaveGoogleInstallData(const engine::Json& dictData);
    static bool CheckIsFbUser(const std::string& utmCampaign);
    void OnFbDeepLinkEvent(const engine::Json& obj);
    void InitOtherSdk();
    void InitSingularSdk();

    engine::Ref<engine::SceneObject> _rootObj;
    bool _isUmpInit = false;
    bool _isFirebaseInit = false;
    bool _isDrovixInit = false;
    /// How many of the two answers have let attribution through.
    int _initOtherCnt = 0;
    std::string _utmCampaign, _utmSource, _utmContent;
};

} // namespace pumvale::ThirdInnerSdk
