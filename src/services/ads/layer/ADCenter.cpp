/*
 * Deploys a configuration as units, groups and scenes, ranks two units' requests by weight, and
 * takes down banners.
 */
#include "services/ads/layer/ADCenter.h"

#include "services/ads/layer/ADGroup.h"
#include "services/ads/layer/ADSceneBase.h"
#include "services/ads/layer/ADUnitBase.h"
#include "services/ads/layer/AdReqCenter.h"
#include "services/ads/layer/IBanner.h"

namespace pumvale {

void ADCenter::DeployAd(const AdCfg& cfg) {
    _dictUnitInfo.Clear();
    for (const AdUnitRawData& unit : cfg.units) _dictUnitInfo.Add(unit.code, std::make_unique<AdUnitRawData>(unit));
    // Groups look their units up by name and read their types, so the units have to exist first.
    ADUnitBase::BuildUnits(cfg.units);
    ADGroup::BuildGroups(cfg.groups);
    ADSceneBase::BuildScenes(cfg.scenes);
}

bool ADCenter::SortReq(const std::string& key1, const std::string& key2) {
    // Both codes must belong to the deployed configuration. Weight 5 goes before weight 3, and
    // equal weights put neither first.
    return _dictUnitInfo.Find(key1)->weight > _dictUnitInfo.Find(key2)->weight;
}

void ADCenter::RemoveAllBanner() {
    // Waiting banners go first: the place that a loading one gives back must not fall to them.
    AdReqCenter::inst().RemovePendingBanner();
    for (const auto& [code, unit] : ADUnitBase::units())
        if (auto* banner = dynamic_cast<IBanner*>(unit.get())) banner->CloseOnShow();
}

} // namespace pumvale
