#pragma once

#include "services/ads/layer/AdCfg.h"
#include "services/ads/layer/AdRegistry.h"

#include <set>
#include <string>
#include <utility>

namespace pumvale {

/// Builds the layer from a configuration, and records which groups follow which units. A group follows a unit from when it counts on
/// it until that unit's failure or close has reached it.
class ADCenter {
public:
    static void DeployAd(const AdCfg& cfg);

    static void Subscribe(const std::string& groupName, const std::string& unitName) { _dictUnitSubscribe.emplace(unitName, groupName); }
    static void UnSubscribe(const std::string& groupName, const std::string& unitName) { _dictUnitSubscribe.erase({unitName, groupName}); }
    static bool HasSubscribe(const std::string& groupName, const std::string& unitName) {
        return _dictUnitSubscribe.contains({unitName, groupName});
    }

    /// Whether the first unit's request goes before the second's.
    static bool SortReq(const std::string& key1, const std::string& key2);
    static void RemoveAllBanner();

private:
    static inline AdRegistry<AdUnitRawData> _dictUnitInfo;
    static inline std::set<std::pair<std::string, std::string>> _dictUnitSubscribe;
};

} // namespace pumvale
