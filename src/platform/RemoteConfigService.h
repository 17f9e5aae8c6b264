#pragma once

#include "engine/base/Json.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Values that can be changed without a new build. It may be called on any thread, and calls back on one of its own.
class RemoteConfigService {
public:
    enum class FetchStatus { Success, Pending, Throttled, Error, OtherFailure };

    struct FetchResult {
        FetchStatus status = FetchStatus::Success;
        std::string throttledUntil;
    };

    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(const engine::Json::Members& defaults) = 0;
    virtual void Fetch(std::chrono::seconds cacheExpiration, std::function<void(const FetchResult&)> done) = 0;
    /// Makes the fetched values the ones that are read.
    virtual void Activate() = 0;
    /// The activated value or else the default. As with any such service, every value is a text.
    virtual std::optional<std::string> Find(const std::string& key) const = 0;
};

} // namespace platform
