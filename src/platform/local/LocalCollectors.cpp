/*
 * Turns events into journal records, and answers questions with fixed values from the setup. Each
 * answer is bound to its callback and given to the courier, so it arrives after the call has
 * returned. Records are written during the call itself, and the service name in each tells which
 * collector it came from.
 */
#include "platform/local/LocalCollectors.h"

#include "platform/local/Courier.h"
#include "platform/local/Journal.h"

namespace platform {

using engine::Json;

namespace {
constexpr std::string_view ANALYTICS = "analytics", APP_EVENTS = "app_events", ATTRIBUTION = "attribution";
}

void LocalAnalytics::CheckDependencies(std::function<void(bool)> done) {
    // Every mode other than `ok` answers false.
    _courier.Answer(std::bind_front(std::move(done), _mode == Setup::Analytics::ok));
}

void LocalAnalytics::LogEvent(const std::string& name, const Json::Members& params) {
    _journal.Record(ANALYTICS, name, params);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // Setting "level" to "5" is recorded as the event `user_property` with the params {"level":
    // "5"}.
    _journal.Record(ANALYTICS, "user_property", {{name, value}});
}

void LocalAnalytics::FetchInstanceId(std::function<void(const std::string&)> done) {
    // The same id for every install, so it cannot tell two of them apart.
    _courier.Answer(std::bind_front(std::move(done), "local"));
}

void LocalAppEvents::Initialize(std::function<void()> done) {
    _courier.Answer([this, done = std::move(done)] {
        // Set before the callback, which may ask `isInitialized` straight away.
        _isInitialized = true;
        done();
    });
}

void LocalAppEvents::LogActivation() {
    _journal.Record(APP_EVENTS, "activate_app");
}

void LocalAppEvents::LogEvent(const std::string& name, std::optional<float> /*valueToSum*/, const Json::Members& params) {
    _journal.Record(APP_EVENTS, name, params);
}

void LocalAppEvents::FetchDeferredLink(std::function<void(const std::string&)> done) {
    // The binding holds its own copy of the link. An empty one tells the caller that there was
    // none.
    _courier.Answer(std::bind_front(std::move(done), _deepLink));
}

void LocalAppEvents::LogIn(const std::vector<std::string>&, std::function<void()> done) {
    // Reports that the login has ended, not that it worked: `accessToken` still gives nothing
    // afterwards.
    _courier.Answer(std::move(done));
}

void LocalAppEvents::Cancel(DialogDone done) {
    // The error stays empty, so the caller sees a cancelled dialog and not a failed one.
    _courier.Answer(std::bind_front(std::move(done), DialogResult{.cancelled = true}));
}

void LocalAttribution::Start(const std::string& /*key*/, const std::string& /*secret*/, std::chrono::seconds sessionTimeout) {
    // The key and the secret are kept out of the journal. The timeout is written as a number of
    // seconds, so half an hour becomes 1800.
    _journal.Record(ATTRIBUTION, "start", {{"session_timeout", sessionTimeout.count()}});
}

void LocalAttribution::LogEvent(const std::string& name, const Json::Members& params) {
    _journal.Record(ATTRIBUTION, name, params);
}

void LocalReferrer::Fetch(std::function<void(const Referrer&)> done) {
    _courier.Answer(std::bind_front(std::move(done), _referrer));
}

} // namespace platform
