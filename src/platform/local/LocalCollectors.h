/*
 * Declares four small services that pass their work on: questions to a courier, events to a
 * journal. Both are held by reference and not owned, so they must outlive the services. What a
 * service answers is fixed when it is built, apart from one flag that records a finished
 * initialisation. Callbacks run later from the courier, never inside the call that took them.
 */
#pragma once

#include "platform/AnalyticsService.h"
#include "platform/AppEventService.h"
#include "platform/AttributionService.h"
#include "platform/ReferrerService.h"
#include "platform/local/Setup.h"

#include <atomic>

// The stand-ins for the services that collect events and tell where the install came from. All that they are given goes to the journal.
namespace platform {

// Declared only, as references need no more; the code that calls them includes their headers.
class Courier;
class Journal;

// Has no lock of its own: its members do not change after construction, and the journal and the
// courier lock for themselves.
class LocalAnalytics final : public AnalyticsService {
public:
    LocalAnalytics(Setup::Analytics mode, Courier& courier, Journal& journal) : _mode(mode), _courier(courier), _journal(journal) {}

    void CheckDependencies(std::function<void(bool)> done) override;
    // The player's consent alone decides what the journal takes.
    void EnableCollection() override {}
    // No crash reports are made here, so there is nothing to turn on.
    void EnableCrashReports() override {}
    void LogEvent(const std::string& name, const engine::Json::Members& params) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void FetchInstanceId(std::function<void(const std::string&)> done) override;

private:
    const Setup::Analytics _mode;
    Courier& _courier;
    Journal& _journal;
};

/// It has no accounts, so every dialog ends as if the player had cancelled it.
class LocalAppEvents final : public AppEventService {
public:
    // Takes the link by value and moves it into place, so the service does not depend on the setup
    // it came from.
    LocalAppEvents(std::string deepLink, Courier& courier, Journal& journal)
        : _deepLink(std::move(deepLink)), _courier(courier), _journal(journal) {}

    void Initialize(std::function<void()> done) override;
    // False until the courier has delivered the answer to `Initialize`, not merely until that has
    // been called.
    bool isInitialized() const override { return _isInitialized; }
    void LogActivation() override;
    void LogEvent(const std::string& name, std::optional<float> valueToSum, const engine::Json::Members& params) override;
    void FetchDeferredLink(std::function<void(const std::string&)> done) override;

    // Stays empty even after `LogIn` has called back, so a caller must treat that as a login that
    // did not happen.
    std::optional<std::string> accessToken() const override { return std::nullopt; }
    void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> done) override;
    void LogOut() override {}
    // The link is ignored and no panel is opened; `done` still gets its one answer.
    void Share(const Link&, DialogDone done) override { Cancel(std::move(done)); }
    void Invite(const std::string&, DialogDone done) override { Cancel(std::move(done)); }

private:
    void Cancel(DialogDone done);

    const std::string _deepLink;
    Courier& _courier;
    Journal& _journal;
    // Atomic because the courier may set it on its own thread while the game reads it on another.
    std::atomic<bool> _isInitialized = false;
};

// Needs no courier, as neither of its calls has an answer to give.
class LocalAttribution final : public AttributionService {
public:
    explicit LocalAttribution(Journal& journal) : _journal(journal) {}

    void Start(const std::string& key, const std::string& secret, std::chrono::seconds sessionTimeout) override;
    void LogEvent(const std::string& name, const engine::Json::Members& params) override;

private:
    Journal& _journal;
};

// Needs no journal, as it is only asked and never told anything.
class LocalReferrer final : public ReferrerService {
public:
    LocalReferrer(Referrer referrer, Courier& courier) : _referrer(std::move(referrer)), _courier(courier) {}

    void Fetch(std::function<void(const Referrer&)> done) override;

private:
    // Each `Fetch` hands out a copy of this map, so repeated calls give the same answer.
    const Referrer _referrer;
    Courier& _courier;
};

} // namespace platform
