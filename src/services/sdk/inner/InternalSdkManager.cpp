/*
 * Starts the outside services and decides whether attribution may follow. Once consent or tracking
 * permission is settled, InitThirdSdk registers listeners and queues the start of each service,
 * whose results come back as events. Firebase's answer feeds the readiness check, while the deep
 * link and the install referrer feed a shared counter. When that counter reaches two, attribution
 * is queued, and it uses the root object stored at the beginning.
 */
#include "services/sdk/inner/InternalSdkManager.h"

#include "engine/base/DataError.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Settings.h"
#include "services/sdk/ServiceCfg.h"
#include "services/sdk/inner/CommonManager.h"
#include "services/sdk/inner/FacebookSDK.h"
#include "services/sdk/inner/FirebaseSDK.h"
#include "services/sdk/inner/InnerSdk.h"
#include "services/sdk/inner/InternalEventManager.h"
#include "services/sdk/inner/InternalPrefsDef.h"
#include "services/sdk/inner/SingularManager.h"

namespace pumvale::ThirdInnerSdk {

using engine::Json;

namespace {
constexpr int NEED_INIT_OTHER_CNT = 2;
constexpr std::string_view QUON_FB4A = "fb4a";
constexpr std::string_view QUON_IG4A = "ig4a";
constexpr std::string_view QUON_CROSS = "quonbrix";

/// Null unless an object of texts is stored.
Json StoredReferrer() {
    // Callers need a single check, because absent or wrongly shaped data ends as null too. The
    // default "null" fails the object test, a member holding a number fails the text test, and an
    // empty object passes, having no member to fail.
    try {
        Json stored = Json::Parse(engine::Settings::GetString(InternalPrefsDef::GOOGLE_INSTALL, "null"));
        const auto isText = [](const auto& member) { return member.second.IsString() || member.second.IsNull(); };
        return stored.IsObject() && std::ranges::all_of(stored.AsObject(), isText) ? stored : Json();
    } catch (const engine::DataError&) {
        return {};
    }
}
} // namespace

void InternalSdkManager::Init(engine::SceneObject& rootObj, bool banUmp) {
    _rootObj = rootObj;
    if (banUmp) {
        InitThirdSdk();
        ProcessImitateUmpConsent();
    } else {
        ThirdSDK::inst().RequestUmpConsent([this] { OnUmpInitCompleteEvent(); });
    }
}

void InternalSdkManager::OnActive() {
    FacebookSDK::inst().OnActive();
    SingularManager::inst().OnActive();
}

void InternalSdkManager::OnUmpInitCompleteEvent() {
    Queue([this] {
        InitThirdSdk();
        ProcessImitateUmpConsent();
    });
}

void InternalSdkManager::InitThirdSdk() {
    InitCommonSdk();
    InitInternalEventSdk();
    InitFirebaseSdk();
    InitFacebookSdk();
    GetGoogleInstallInfo();
}

void InternalSdkManager::InitCommonSdk() {
    Queue([] { CommonManager::inst().InitInstallUtc(); });
    Queue([] { engine::Log::AddListener(&OnLogCallback); });
}

void InternalSdkManager::InitInternalEventSdk() {
    Queue([] { InternalEventManager::inst().Init(); });
}

void InternalSdkManager::InitFirebaseSdk() {
    // The listeners go in before Init is queued, so that even an immediate answer is heard.
    ThirdEvent::inst().AddListener(TET_FIREBASE_INIT_COMPLETE, {this, &InternalSdkManager::OnFirebaseInitComplete});
    ThirdEvent::inst().AddListener(TET_FIREBASE_INIT_FAILURE, {this, &InternalSdkManager::OnFirebaseInitFail});
    Queue([] { FirebaseSDK::inst().Init(); });
}

void InternalSdkManager::InitFacebookSdk() {
    ThirdEvent::inst().AddListener(TET_FB_DEEP_LINK_URL, {this, &InternalSdkManager::OnFbDeepLinkEvent});
    Queue([] { FacebookSDK::inst().Init(); });
}

void InternalSdkManager::ProcessImitateUmpConsent() {
    _isUmpInit = true;
    Raise(TET_UMP_INIT_COMPLETE);
    CheckThirdInitComplete();
}

void InternalSdkManager::OnFirebaseInitComplete() {
    _isFirebaseInit = true;
    CheckThirdInitComplete();
}

void InternalSdkManager::OnDrovixInitComplete() {
    _isDrovixInit = true;
    CheckThirdInitComplete();
}

void InternalSdkManager::CheckThirdInitComplete() {
    // Runs after each answer, since either may come first. A Firebase failure counts as an answer
    // too, so it does not hold the event back.
    if (_isUmpInit && _isFirebaseInit) Queue([] { Raise(TET_THIRD_SDK_INIT_COMPLETE, true); });
}

void InternalSdkManager::OnLogCallback(engine::LogLevel type, std::string_view condition) {
    if (type == engine::LogLevel::Error) ThirdSDK::inst().RecordException("", std::string(condition), "");
}

void InternalSdkManager::RequestIDFAPermission(engine::SceneObject& rootObj) {
    _rootObj = rootObj;
    ThirdEvent::inst().AddListener(TET_IDFA_PERMISSION_REQ_COMPLETE, {this, &InternalSdkManager::OnIDFAPermissionReqComplete});
    ThirdSDK::inst().RequestIDFAPermission(rootObj);
}

void InternalSdkManager::OnIDFAPermissionReqComplete() {
    InitThirdSdk();
    InitOtherSdk();
    CheckThirdInitComplete();
}

void InternalSdkManager::GetGoogleInstallInfo() {
    // A stored referrer is replayed through the same handler as a fresh one, and the platform is
    // asked only if there is none.
    if (StoredReferrer().IsObject()) {
        Queue([this] { OnDelayGoogleInstall(); });
    } else {
        ThirdEvent::inst().AddListener(TET_GOOGLE_INSTALL_REFERRER, {this, &InternalSdkManager::OnGoogleInstallReferrerEvent});
        Queue([] { ThirdSDK::inst().GetGoogleInstallReferrerInfo(); });
    }
}

void InternalSdkManager::OnDelayGoogleInstall() {
    OnGoogleInstallReferrerEvent(StoredReferrer());
}

void InternalSdkManager::OnGoogleInstallReferrerEvent(const Json& obj) {
    // An answer that is not an object leaves the three fields as they were, and the choice below
    // still runs on them.
    if (obj.IsObject()) {
        _utmCampaign = TextOf(obj["utm_campaign"]);
        _utmSource = TextOf(obj["utm_source"]);
        _utmContent = TextOf(obj["utm_content"]);
        SaveGoogleInstallData(obj);
    }

    // The campaign is tested before the source: "fb4a" from source "quonbrix" raises the Facebook
    // mark, not the cross link. Both branches skip InitOtherSdk, so the counter stays where it is.
    if (CheckIsFbUser(_utmCampaign))
        Raise(TET_THIRD_MARK_FB4A_USER, _utmContent);
    else if (_utmSource == QUON_CROSS)
        Raise(TET_QUON_CROSS_URL, _utmCampaign);
    else
        InitOtherSdk();
}

void InternalSdkManager::SaveGoogleInstallData(const Json& dictData) {
    // The first usable referrer is kept; a replayed one finds itself stored and is not written
    // again.
    if (StoredReferrer().IsNull()) engine::Settings::SetString(InternalPrefsDef::GOOGLE_INSTALL, dictData.Dump());
}

bool InternalSdkManager::CheckIsFbUser(const std::string& utmCampaign) {
    return utmCampaign == QUON_FB4A || utmCampaign == QUON_IG4A;
}

void InternalSdkManager::OnFbDeepLinkEvent(const Json& obj) {
    if (TextOf(obj).empty()) InitOtherSdk();
}

void InternalSdkManager::InitOtherSdk() {
    // The first call makes the counter 1 and returns; the second makes it 2, resets it and queues
    // the start. Callers are not told apart, so each must call once per answer.
    if (++_initOtherCnt < NEED_INIT_OTHER_CNT) return;
    _initOtherCnt = 0;
    Queue([this] { InitSingularSdk(); });
}

void InternalSdkManager::InitSingularSdk() {
    const ServiceCfg cfg = ServiceCfg::Load();
    // SingularManager::Init does nothing while key or secret is empty, so both are set first.
    ThirdSDK::inst().SetSingularConfig(cfg.attributionKey, cfg.attributionSecret);
    SingularManager::inst().Init(*_rootObj);
}

} // namespace pumvale::ThirdInnerSdk
