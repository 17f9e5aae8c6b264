#pragma once

#include "engine/base/Object.h"
#include "foundation/base/SingletonBase.h"
#include "services/sdk/inner/InternalAnalysticsCacher.h"

#include <string>

namespace pumvale::ThirdInnerSdk {

/// The adapter of the app-events service. It fetches the link that led to the install, and sends events only for players who came
/// by way of that network.
class FacebookSDK final : public SingletonBase<FacebookSDK>, public engine::Object {
public:
    void Init();
    void OnActive();

    /// Cached until the service is initialised.
    void SendAnalyticsEventDirect(const std::string& eventName, const engine::Json& dicParam);
    void SendAnalyticsEvent(const std::string& /*eventName*/, const engine::Json& /*dicParam*/) {}

    void Login();
    void Share(const std::string& contentURL, const std::string& contentTitle, const std::string& contentDescription,
               const std::string& photoURL);
    void Invite(const std::string& message);
    void SetThirdSdkIDFAPermission(bool isPermission) { _isIDFAPermision = isPermission; }

    /// The link without its scheme.
    static std::string FormatDLinkUrl(const std::string& url);
    void CheckMarkFbUser(const std::string& deepLink) { _isFbUser |= !deepLink.empty(); }
    void ProccessDecryptUtmContent(const std::string& /*utmContent*/) {}
    void DelaySendUtmContent(const std::string& /*utmContent*/) {}

private:
    friend SingletonBase;
    FacebookSDK();

    void OnInitCallback();
    void ActivateAppHandle(bool isInit);
    void FindDeepLink();
    void DeepLinkCallback(const std::string& link);
    void OnFirebaseLogoutEvent();
    void OnMarkFb4aUserEvent() { _isFbUser = true; }

    bool _isIDFAPermision = false;
    bool _isFbUser = false;
    InternalAnalysticsCacher _eventCache;
};

} // namespace pumvale::ThirdInnerSdk
