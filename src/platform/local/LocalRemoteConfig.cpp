/*
 * Keeps three tables: the fixed values, the active ones and the defaults. Fetch changes none of
 * them and merely reports success through the courier; Activate is what makes the fixed values
 * visible to Find. One mutex guards the two tables that change.
 */
#include "platform/local/LocalRemoteConfig.h"

#include "platform/local/Courier.h"

namespace platform {

void LocalRemoteConfig::SetDefaults(const engine::Json::Members& defaults) {
    const std::scoped_lock lock(_mutex);
    _defaults = Setup::AsTexts(defaults);
}

void LocalRemoteConfig::Fetch(std::chrono::seconds, std::function<void(const FetchResult&)> done) {
    _courier.Answer(std::bind_front(std::move(done), FetchResult{FetchStatus::Success}));
}

void LocalRemoteConfig::Activate() {
    const std::scoped_lock lock(_mutex);
    _active = _values;
}

std::optional<std::string> LocalRemoteConfig::Find(const std::string& key) const {
    const std::scoped_lock lock(_mutex);
    // The order matters: an active value hides a default of the same key.
    for (const Setup::Texts* table : {&_active, &_defaults})
        if (const auto found = table->find(key); found != table->end()) return found->second;
    return std::nullopt;
}

} // namespace platform
