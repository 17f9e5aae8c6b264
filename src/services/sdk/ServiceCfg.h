#pragma once

#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace pumvale {

/// What a build tells the outside services about itself, from "cfg/ServiceCfg".
struct ServiceCfg {
    /// Throws when the file is missing or malformed.
    static ServiceCfg Load();

    std::string productName;
    std::string applicationId;
    /// Followed by the application's id, it opens the game's page in the store.
    std::string storePagePrefix;
    std::string installInfoUrl;
    /// These two must never reach the log.
    std::string attributionKey, attributionSecret;
    std::vector<std::string> advertTestDevices;

    void Describe(engine::Fields& field);
};

} // namespace pumvale
