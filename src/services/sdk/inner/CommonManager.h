#pragma once

#include "engine/base/Object.h"
#include "foundation/base/SingletonBase.h"
#include "services/sdk/device/LocalUtil.h"
#include "services/sdk/device/ThirdScreenAdaptUtil.h"
#include "services/sdk/inner/InnerSdk.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace pumvale::ThirdInnerSdk {

/// What all the services share: the install time, the consent request, the events to ignore and the facts about the device.
class CommonManager final : public SingletonBase<CommonManager>, public engine::Object {
public:
    void Init() { InitInstallUtc(); }
    void InitInstallUtc();
    std::uint32_t utcInstallTime() const { return _utcInstall; }
    bool is1stInstall() const { return _is1stInstall; }
    std::uint32_t GetUtcSecond() const;

    /// The response runs, on any thread, when the form is dismissed, is not needed or cannot be had.
    void RequestUmpConsent(std::function<void()> consentResponse);

    bool IsIgnoreEvent(const std::string& eventName) const { return _ignoreEventDict.contains(eventName); }
    void SetIgnoreEvent(const std::string& ignoreStr);

    void GetGoogleInstallReferrerInfo();
    void OnGetAppSetIdFinished(const std::string& id) { Raise(TET_GET_APP_SET_ID, id); }
    void GetAppSetId() {}

    std::string GetCurCountryCode() const { return LocalUtil::CurCountryCode(); }
    std::string GetCurFixedCountryCode() const { return LocalUtil::CurFixedCountryCode(); }
    std::string GetAdvertisingId() const { return LocalUtil::GetAdvertisingId(); }
    std::string GetOSVersion() const { return LocalUtil::GetOSVersion(); }
    std::string GetOSBuild() const { return LocalUtil::GetOSBuild(); }
    bool HasCutoutInScreen() const { return ThirdScreenAdaptUtil::HasCutoutInScreen(); }
    int GetCutoutSize() const { return ThirdScreenAdaptUtil::CutoutSize(); }
    int GetStandDpi() const { return ThirdScreenAdaptUtil::StandDpi; }
    bool HasBangs() const { return ThirdScreenAdaptUtil::hasBangs; }
    int GetBangsHeight() const { return 0; }

    // Leave to track, which only other platforms ask for.
    void RequestIDFAPermission(engine::SceneObject& rootObj);
    void SetThirdSdkIDFAPermission(bool isPermission);

private:
    friend SingletonBase;
    CommonManager() = default;

    void OnConsentInfoUpdated(const std::optional<std::string>& error) const;
    static void OnInstallReferrerEventsFinishedEvent(const StringMap& data);
    void OnIdfaPermissionReqInternalCompleteEvent(const engine::Json& isPermission);
    void OnIdfaPermissionRetryEvent() { LocalUtil::RequestDelayRetryIDFAPermission(); }

    std::uint32_t _utcInstall = 0;
    bool _is1stInstall = false;
    std::set<std::string> _ignoreEventDict;
    std::function<void()> _umpConsentResponse;
};

} // namespace pumvale::ThirdInnerSdk
