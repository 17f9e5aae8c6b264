/*
 * Passes activations, events, logins and shares to the app-events service, and holds events back
 * until it is initialised. Initialisation leads to an activation, which starts the replay of the
 * cache and, only the first time round, the search for the deferred link. A non-empty link, from
 * the service or the settings, marks the player as one of the network's, and without that mark
 * events are dropped. Answers to initialisation and to the link fetch are queued to the main
 * thread before they touch any state.
 */
#include "services/sdk/inner/FacebookSDK.h"

#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "platform/AppEventService.h"
#include "platform/Services.h"
#include "services/sdk/inner/InnerSdk.h"
#include "services/sdk/inner/InternalPrefsDef.h"

namespace pumvale::ThirdInnerSdk {

using engine::Json;
using platform::AppEventService;

namespace {
AppEventService& Service() {
    return *platform::services().appEvents;
}

// An error, a cancelled dialog and an empty raw result all end silently; the event is raised for
// none of them.
AppEventService::DialogDone RaiseOnSuccess(THIRD_EVENT_TYPE eventType) {
    return [eventType](const AppEventService::DialogResult& result) {
        if (result.error.empty() && !result.cancelled && !result.rawResult.empty()) Raise(eventType);
    };
}

// Serves both sides of a login: beforehand it shows that no dialog is needed, afterwards it tells
// whether one succeeded.
bool AnnounceLogin() {
    const std::optional<std::string> token = Service().accessToken();
    if (token) Raise(TET_FB_LOGIN_SUCCESS, *token);
    return token.has_value();
}
} // namespace

FacebookSDK::FacebookSDK() {
    // These listeners exist from construction, so their events can arrive before Init. The logout
    // handler therefore checks the service's state itself.
    ThirdEvent::inst().AddListener(TET_FIREBASE_LOGOUT, {this, &FacebookSDK::OnFirebaseLogoutEvent});
    ThirdEvent::inst().AddListener(TET_THIRD_MARK_FB4A_USER, {this, &FacebookSDK::OnMarkFb4aUserEvent});
}

void FacebookSDK::Init() {
    if (Service().isInitialized())
        ActivateAppHandle(true);
    else
        Service().Initialize([this] { Queue([this] { OnInitCallback(); }); });
}

void FacebookSDK::OnInitCallback() {
    if (Service().isInitialized())
        ActivateAppHandle(true);
    else
        engine::Log::Info("Failed to Initialize the Facebook SDK");
}

void FacebookSDK::OnActive() {
    // Passing false logs the activation and replays the cache without looking for the link again.
    if (Service().isInitialized()) ActivateAppHandle(false);
}

void FacebookSDK::ActivateAppHandle(bool isInit) {
    Service().LogActivation();
    _eventCache.QueueReplay([this](const auto& event) { SendAnalyticsEventDirect(event.nameEvt, event.dictParams); });
    Raise(TET_FB_INIT_COMPLETE);
    if (isInit) FindDeepLink();
}

void FacebookSDK::FindDeepLink() {
    // The key is tested, not its text, so a stored empty link also counts as an answer and is not
    // fetched again.
    if (!engine::Settings::HasKey(InternalPrefsDef::FB_LINK_CACHE)) {
        Service().FetchDeferredLink([this](const std::string& link) { Queue([this, link] { DeepLinkCallback(link); }); });
        return;
    }
    const std::string link = engine::Settings::GetString(InternalPrefsDef::FB_LINK_CACHE);
    Raise(TET_FB_DEEP_LINK_URL, link);
    CheckMarkFbUser(link);
}

void FacebookSDK::DeepLinkCallback(const std::string& link) {
    // Stored first, so that later runs take the other path in FindDeepLink. That path raises only
    // the general link event, which leaves the first-get event to this method.
    engine::Settings::SetString(InternalPrefsDef::FB_LINK_CACHE, link);
    Raise(TET_FB_DEEP_LINK_URL, link);
    Raise(TET_FB_DEEP_LINK_URL_FIRST_GET, link);
    CheckMarkFbUser(link);
}

std::string FacebookSDK::FormatDLinkUrl(const std::string& url) {
    constexpr std::string_view SCHEME_END = "://";
    const std::size_t at = url.find(SCHEME_END);
    return at == std::string::npos ? url : url.substr(at + SCHEME_END.size());
}

void FacebookSDK::SendAnalyticsEventDirect(const std::string& eventName, const Json& dicParam) {
    if (!Service().isInitialized()) {
        _eventCache.AppendCache(eventName, dicParam);
        return;
    }
    // This comes after the cache check: an event sent before initialisation is kept, and the mark
    // is judged when it is replayed.
    if (!_isFbUser) return;

    Json::Members texts = MembersOf(dicParam);
    // The parameters go out as text, so a number 5 becomes "5" and a null becomes an empty text.
    for (auto& [name, value] : texts)
        if (!value.IsString()) value = value.IsNull() ? "" : value.Dump();
    Service().LogEvent(eventName, dicParam.IsNull() ? std::nullopt : std::optional(0.0f), texts);
}

void FacebookSDK::Login() {
    // With a token already there, AnnounceLogin raises the success event and no dialog opens.
    if (!Service().isInitialized() || AnnounceLogin()) return;
    Service().LogIn({"public_profile", "email"}, [] {
        if (!AnnounceLogin()) engine::Log::Info("User cancelled login");
    });
}

void FacebookSDK::OnFirebaseLogoutEvent() {
    if (Service().isInitialized() && Service().accessToken()) Service().LogOut();
}

void FacebookSDK::Share(const std::string& contentURL, const std::string& contentTitle, const std::string& contentDescription,
                        const std::string& photoURL) {
    if (Service().isInitialized()) Service().Share({contentURL, contentTitle, contentDescription, photoURL}, RaiseOnSuccess(TET_FB_SHARE));
}

void FacebookSDK::Invite(const std::string& message) {
    if (Service().isInitialized()) Service().Invite(message, RaiseOnSuccess(TET_FB_INVITE));
}

} // namespace pumvale::ThirdInnerSdk
