/*
 * Keeps the install time in the settings, runs the consent request and turns answers from the
 * device and the store into events. The install time must be initialised before it is read, since
 * it is 0 until then. Consent, referrer and permission requests each start a call that is answered
 * later through a callback or an event, so nothing here waits for a result.
 */
#include "services/sdk/inner/CommonManager.h"

#include "engine/base/Fields.h"
#include "engine/base/Text.h"
#include "engine/storage/Settings.h"
#include "foundation/format/TimeUtils.h"
#include "platform/ConsentService.h"
#include "platform/Services.h"
#include "services/sdk/inactive/InactiveAdapters.h"
#include "services/sdk/inner/FacebookSDK.h"
#include "services/sdk/inner/GoogleIntallReferrer.h"
#include "services/sdk/inner/InternalPrefsDef.h"

namespace pumvale::ThirdInnerSdk {

void CommonManager::InitInstallUtc() {
    const auto stored = engine::ParseNumber<std::uint32_t>(engine::Settings::GetString(InternalPrefsDef::INSTALLATION_UTC));
    // A stored value that does not parse counts as none: this run is then taken for the first, and
    // the current time replaces the stored text.
    _is1stInstall = !stored;
    _utcInstall = stored.value_or(GetUtcSecond());
    if (_is1stInstall) engine::Settings::SetString(InternalPrefsDef::INSTALLATION_UTC, std::to_string(_utcInstall));
}

std::uint32_t CommonManager::GetUtcSecond() const {
    return InternalTimeUtil::UtcSecond();
}

void CommonManager::RequestUmpConsent(std::function<void()> consentResponse) {
    // Kept in a member because either step of the request may have to run it. There is room for
    // one response, so a new request replaces the last.
    _umpConsentResponse = std::move(consentResponse);
    platform::services().consent->UpdateInformation({.TagForUnderAgeOfConsent = false},
                                                    [this](const auto& error) { OnConsentInfoUpdated(error); });
}

// Both branches end in the response: at once if the update failed, otherwise when the form step is
// over, whatever error that step reports.
void CommonManager::OnConsentInfoUpdated(const std::optional<std::string>& error) const {
    if (error)
        _umpConsentResponse();
    else
        platform::services().consent->ShowFormIfRequired([this](const auto& /*formError*/) { _umpConsentResponse(); });
}

// Adds to the names already held. "a,b" adds a and b, and a name given twice is kept once.
void CommonManager::SetIgnoreEvent(const std::string& ignoreStr) {
    for (const std::string_view name : engine::Split(ignoreStr, ',')) _ignoreEventDict.emplace(name);
}

void CommonManager::GetGoogleInstallReferrerInfo() {
    GoogleInstallReferrer::GoogleIntallReferrer::GetGoogleInstallReferrerInfo(&OnInstallReferrerEventsFinishedEvent);
}

void CommonManager::OnInstallReferrerEventsFinishedEvent(const StringMap& data) {
    Raise(TET_GOOGLE_INSTALL_REFERRER, engine::ToJson(data));
}

void CommonManager::RequestIDFAPermission(engine::SceneObject& rootObj) {
    // The listeners go in before the request, so that an early answer finds them.
    ThirdEvent& events = ThirdEvent::inst();
    events.AddListener(TET_IDFA_PERMISSION_REQ_INTERNAL_COMPLETE, {this, &CommonManager::OnIdfaPermissionReqInternalCompleteEvent});
    events.AddListener(TET_IDFA_PERMISSION_RETRY, {this, &CommonManager::OnIdfaPermissionRetryEvent});
    LocalUtil::RequestIDFAPermission(rootObj);
}

void CommonManager::OnIdfaPermissionReqInternalCompleteEvent(const engine::Json& isPermission) {
    // The services get the answer before the public event is raised, so its listeners can rely on
    // them having it.
    SetThirdSdkIDFAPermission(isPermission.AsBool());
    Raise(TET_IDFA_PERMISSION_REQ_COMPLETE, isPermission);
}

void CommonManager::SetThirdSdkIDFAPermission(bool isPermission) {
    FacebookSDK::inst().SetThirdSdkIDFAPermission(isPermission);
    KochavaManager::inst().SetThirdSdkIDFAPermission(isPermission);
}

} // namespace pumvale::ThirdInnerSdk
