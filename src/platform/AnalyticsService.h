#pragma once

#include "engine/base/Json.h"

#include <functional>
#include <string>

namespace platform {

/// Collects events and crash reports. It may be called on any thread, and calls back on one of its own.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Nothing else may be called until this has answered true.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void EnableCollection() = 0;
    virtual void EnableCrashReports() = 0;

    /// Each parameter is an integer, a fraction or a text.
    virtual void LogEvent(const std::string& name, const engine::Json::Members& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    /// A query that fails gives no answer.
    virtual void FetchInstanceId(std::function<void(const std::string& id)> done) = 0;
};

} // namespace platform
