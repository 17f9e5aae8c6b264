/*
 * Holds the few adapter methods that do some work: storing settings, checking the network, cutting
 * an id out of a name and forwarding a deep link.
 */
#include "services/sdk/inactive/InactiveAdapters.h"

#include "engine/base/Fields.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace pumvale::ThirdInnerSdk {

void GoogleCloudManager::SetGoogleCloudConfig(const std::string& user, const std::string& appVersion, int sendInterval) {
    userId = user;
    version = appVersion;
    cloudSendInterval = sendInterval;
}

bool GoogleCloudManager::CheckNetIsValid() const {
    // Tells only that some kind of connection is reported, not that a server can be reached.
    return platform::services().device->reachability() != platform::Reachability::None;
}

std::string KochavaManager::SubCreativeId(const std::string& creativeId) {
    const std::size_t close = creativeId.rfind(')');
    // Searching back from the closing parenthesis ignores an opening one after it. "ad(1)(22)"
    // gives "22", while ")(" has no pair and comes back whole.
    const std::size_t open = creativeId.rfind('(', close);
    if (close == std::string::npos || open == std::string::npos) return creativeId;
    return creativeId.substr(open + 1, close - open - 1);
}

void TenjinManager::DeferredDeeplinkCallback(const StringMap& data) {
    const auto isFirst = data.find("is_first_session");
    // The text must be exactly "True"; a missing key or "true" raises no event.
    if (isFirst != data.end() && isFirst->second == "True") Raise(TET_TENJIN_DEEP_LINK_URL, engine::ToJson(data));
}

} // namespace pumvale::ThirdInnerSdk
