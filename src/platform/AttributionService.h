#pragma once

#include "engine/base/Json.h"

#include <chrono>
#include <string>

namespace platform {

/// Credits an install, and what the player does afterwards, to the campaign that brought it.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Start(const std::string& key, const std::string& secret, std::chrono::seconds sessionTimeout) = 0;
    virtual void LogEvent(const std::string& name, const engine::Json::Members& params) = 0;
};

} // namespace platform
