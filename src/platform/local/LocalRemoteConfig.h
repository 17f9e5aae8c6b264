#pragma once

#include "platform/RemoteConfigService.h"
#include "platform/local/Setup.h"

#include <mutex>

namespace platform {

class Courier;

/// Serves the values of the setup, once they have been fetched and activated.
class LocalRemoteConfig final : public RemoteConfigService {
public:
    LocalRemoteConfig(Setup::Texts values, Courier& courier) : _values(std::move(values)), _courier(courier) {}

    void SetDefaults(const engine::Json::Members& defaults) override;
    void Fetch(std::chrono::seconds cacheExpiration, std::function<void(const FetchResult&)> done) override;
    void Activate() override;
    std::optional<std::string> Find(const std::string& key) const override;

private:
    const Setup::Texts _values;
    Courier& _courier;
    mutable std::mutex _mutex;
    Setup::Texts _defaults, _active;
};

} // namespace platform
