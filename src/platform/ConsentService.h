#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Asks the player whether the other services may collect data, and remembers the answer. It calls back on any thread.
class ConsentService {
public:
    struct Request {
        bool TagForUnderAgeOfConsent = false;
    };
    using Done = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ConsentService() = default;

    /// Finds out whether this player has to be asked.
    virtual void UpdateInformation(const Request& request, Done done) = 0;
    /// Done when the form is dismissed, or straight away when none is needed. May be called on any thread.
    virtual void ShowFormIfRequired(Done done) = 0;
};

} // namespace platform
