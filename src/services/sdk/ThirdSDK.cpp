/*
 * Forwards the facade's calls to the inner managers, mostly one line each. Firebase, Facebook and
 * Singular calls go to their own managers, device and consent questions to `CommonManager`, and
 * paid-advert figures to `InternalEventManager`. `Init` must come before any event is expected,
 * because it supplies the queue on which `ThirdEvent` delivers. The state lives in those managers,
 * not here.
 */
#include "services/sdk/ThirdSDK.h"

#include "services/sdk/inner/CommonManager.h"
#include "services/sdk/inner/FacebookSDK.h"
#include "services/sdk/inner/FirebaseSDK.h"
#include "services/sdk/inner/InternalEventManager.h"
#include "services/sdk/inner/InternalSdkManager.h"
#include "services/sdk/inner/SingularManager.h"

namespace pumvale::ThirdSdk {

using namespace ThirdInnerSdk;

ThirdSDK& ThirdSDK::inst() {
    static ThirdSDK instance;
    return instance;
}

void ThirdSDK::Init(ThirdEventMainThread mainThread, engine::SceneObject& rootObj, engine::Delegate<int()> fetchGameLv, bool banUmp) {
    // This comes first because `ThirdThread` drops every action until it has a main thread
    // function. An event sent during the start-up below would otherwise be lost.
    ThirdThread::inst().mainThread = std::move(mainThread);
    // Handed over before the managers start, so it is in place during their start-up. It may be
    // empty: `ThirdInit` passes null.
    FirebaseSDK::fetchGameLv = std::move(fetchGameLv);
    InitInnerSDK(rootObj, banUmp);
}

void ThirdSDK::InitInnerSDK(engine::SceneObject& rootObj, bool banUmp) {
    InternalSdkManager::inst().Init(rootObj, banUmp);
}

void ThirdSDK::OnActive() {
    // `ThirdInit` calls this when the game resumes, and only once its `Init` has been called.
    InternalSdkManager::inst().OnActive();
}

void ThirdSDK::AddListener(THIRD_EVENT_TYPE eventType, const ThirdEvent::Listener& listener) {
    // Adding the same listener again does not double its calls, as `ThirdEvent` takes it out
    // before putting it back.
    ThirdEvent::inst().AddListener(eventType, listener);
}

void ThirdSDK::RemoveListener(THIRD_EVENT_TYPE eventType, const ThirdEvent::Listener& listener) {
    // The type and the listener must both match those given to `AddListener`. A type with no
    // listeners is ignored.
    ThirdEvent::inst().RemoveListener(eventType, listener);
}

void ThirdSDK::RequestUmpConsent(std::function<void()> consentResponse) {
    // The response is not passed through `ThirdThread` here, so one that touches main thread state
    // has to switch threads itself.
    CommonManager::inst().RequestUmpConsent(std::move(consentResponse));
}

void ThirdSDK::RequestIDFAPermission(engine::SceneObject&) {
    // No prompt is shown and the root object is not used. The answer is a fixed false, sent as an
    // event, so listeners hear it when the main thread's queue gets to it and not necessarily
    // before this call returns.
    ThirdEvent::inst().SendEvent(THIRD_EVENT_TYPE::TET_IDFA_PERMISSION_REQ_COMPLETE, false);
}

void ThirdSDK::SendAnalyticsEvent(const std::string& eventName, const engine::Json& dicParam) {
    // The ignore list is checked here, ahead of Firebase. With "level_up" on the list, this call
    // sends nothing, while `SendFirebaseAnalyticsEvent("level_up")` still goes through. Facebook
    // and Singular get no copy from this call.
    if (!CommonManager::inst().IsIgnoreEvent(eventName)) SendFirebaseAnalyticsEvent(eventName, dicParam);
}

void ThirdSDK::SendFirebaseAnalyticsEvent(const std::string& eventName, const engine::Json& dicParam) {
    FirebaseSDK::inst().SendAnalyticsEvent(eventName, dicParam);
}

void ThirdSDK::SendFacebookAnalyticsEvent(const std::string& eventName, const engine::Json& dicParam) {
    // Goes straight to Facebook without consulting the ignore list in this class.
    FacebookSDK::inst().SendAnalyticsEventDirect(eventName, dicParam);
}

void ThirdSDK::SendSingularAnalyticsEvent(const std::string& eventName, const engine::Json& dicParam) {
    // As with Facebook, the ignore list is not consulted here.
    SingularManager::inst().SendAnalyticsEvent(eventName, dicParam);
}

void ThirdSDK::SendSingularAdRevenueEvent(const std::string& eventName, double amount) {
    // Only the name and the amount are passed on; no currency is given at this level, so callers
    // must agree on one.
    SingularManager::inst().SendAdRevenueEvent(eventName, amount);
}

void ThirdSDK::SetIgnoreEvent(const std::string& ignoreStr) {
    // The list is kept by `CommonManager` and affects `SendAnalyticsEvent` in this class, not the
    // calls that name a service.
    CommonManager::inst().SetIgnoreEvent(ignoreStr);
}

void ThirdSDK::SetUserProperty(const std::string& name, const std::string& property) {
    FirebaseSDK::inst().SetUserProperty(name, property);
}

void ThirdSDK::GetFirebaseInstanceId() {
    FirebaseSDK::inst().GetFirebaseInstanceId();
}

bool ThirdSDK::IsFirebaseAvailable() const {
    return FirebaseSDK::inst().IsFirebaseAvailable();
}

void ThirdSDK::SetSingularConfig(const std::string& apiKey, const std::string& apiSecret) {
    SingularManager::inst().SetSingularConfig(apiKey, apiSecret);
}

void ThirdSDK::AddAdPaidSentEventParam(float checkPaid, std::uint32_t limitSec, const std::string& eventName) {
    InternalEventManager::inst().AddAdPaidSentEventParam(checkPaid, limitSec, eventName);
}

void ThirdSDK::SetAdsLTVThresholdVal(const std::string& val) {
    InternalEventManager::inst().SetAdsLTVThresholdVal(val);
}

double ThirdSDK::GetTotalAccumulatePaid() const {
    return InternalEventManager::inst().GetTotalAccumulatePaid();
}

void ThirdSDK::Share(const std::string& contentURL, const std::string& contentTitle, const std::string& contentDescription,
                     const std::string& photoURL) {
    FacebookSDK::inst().Share(contentURL, contentTitle, contentDescription, photoURL);
}

void ThirdSDK::Invite(const std::string& message) {
    FacebookSDK::inst().Invite(message);
}

IQuonFirebaseRemoteConfig& ThirdSDK::GetRemoteConfigInterface() const {
    // A reference to the source that `FirebaseSDK` provides, so the caller must not delete it.
    // `RmtCfg` asks for it again on each read.
    return FirebaseSDK::inst().GetRemoteConfigInterface();
}

std::shared_ptr<IQuonFirebaseStorage> ThirdSDK::CreateFirebaseStorageInterface() const {
    return FirebaseSDK::inst().CreateFirebaseStorageInterface();
}

std::shared_ptr<IQuonFirebaseAuth> ThirdSDK::GetAuthInterface() const {
    return FirebaseSDK::inst().GetAuthInterface();
}

std::shared_ptr<IQuonFirebaseFirestore> ThirdSDK::GetFirebaseFirestoreInterface() const {
    return FirebaseSDK::inst().GetFirestoreInterface();
}

std::shared_ptr<IQuonFirebaseDatabase> ThirdSDK::GetFirebaseDatabaseInterface() const {
    return FirebaseSDK::inst().GetFirebaseDatabaseInterface();
}

void ThirdSDK::SubscribeFcmMessage(const std::string& topic) {
    // The topic is passed on unchanged, so `UnsubscribeFcmMessage` needs the same spelling.
    FirebaseSDK::inst().SubscribeMessage(topic);
}

void ThirdSDK::UnsubscribeFcmMessage(const std::string& topic) {
    FirebaseSDK::inst().UnsubscribeMessage(topic);
}

std::string ThirdSDK::GetCurCountryCode() const {
    return CommonManager::inst().GetCurCountryCode();
}

std::string ThirdSDK::GetCurFixedCountryCode() const {
    return CommonManager::inst().GetCurFixedCountryCode();
}

std::string ThirdSDK::GetAdvertisingId() const {
    return CommonManager::inst().GetAdvertisingId();
}

std::string ThirdSDK::GetOSVersion() const {
    return CommonManager::inst().GetOSVersion();
}

std::string ThirdSDK::GetOSBuild() const {
    return CommonManager::inst().GetOSBuild();
}

void ThirdSDK::GetGoogleInstallReferrerInfo() {
    CommonManager::inst().GetGoogleInstallReferrerInfo();
}

std::uint32_t ThirdSDK::utcInstallTime() const {
    return CommonManager::inst().utcInstallTime();
}

bool ThirdSDK::is1stInstall() const {
    return CommonManager::inst().is1stInstall();
}

std::uint32_t ThirdSDK::GetUtcSecond() const {
    return CommonManager::inst().GetUtcSecond();
}

int ThirdSDK::GetStandDpi() const {
    return CommonManager::inst().GetStandDpi();
}

bool ThirdSDK::HasCutoutInScreen() const {
    return CommonManager::inst().HasCutoutInScreen();
}

int ThirdSDK::GetCutoutSize() const {
    return CommonManager::inst().GetCutoutSize();
}

} // namespace pumvale::ThirdSdk
