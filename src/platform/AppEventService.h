#pragma once

#include "engine/base/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A social network's kit: app events, the link that led to the install, and the player's account. It calls back on any thread.
class AppEventService {
public:
    struct DialogResult {
        std::string error;
        bool cancelled = false;
        std::string rawResult;
    };
    struct Link {
        std::string address, title, description, photoAddress;
    };
    using DialogDone = std::function<void(const DialogResult&)>;

    virtual ~AppEventService() = default;

    /// `isInitialized` tells whether it worked.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool isInitialized() const = 0;

    virtual void LogActivation() = 0;
    /// Each parameter is a text.
    virtual void LogEvent(const std::string& name, std::optional<float> valueToSum, const engine::Json::Members& params) = 0;
    /// Answers with an empty address when the install came from no link.
    virtual void FetchDeferredLink(std::function<void(const std::string& address)> done) = 0;

    /// None unless the player is logged in.
    virtual std::optional<std::string> accessToken() const = 0;
    virtual void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> done) = 0;
    virtual void LogOut() = 0;
    virtual void Share(const Link& link, DialogDone done) = 0;
    virtual void Invite(const std::string& message, DialogDone done) = 0;
};

} // namespace platform
