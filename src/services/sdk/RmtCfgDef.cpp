#include "services/sdk/RmtCfgDef.h"

#include "engine/base/Resources.h"

namespace pumvale {

void RmtCfgDef::InitDefault() {
    // A non-null table marks the work as done. It is assigned last, so if reading the advert text
    // throws, a later call tries again.
    if (!defaultCfg.IsNull()) return;
    AdCfgDefault = ReadAdDefaultCfg();
    defaultCfg =
        engine::Json::Members{{RmtCfgKey::AD_CFG, AdCfgDefault}, {RmtCfgKey::POPUP_FREE, false}, {RmtCfgKey::INSUFFICIENT_POWER, false}};
}

std::string RmtCfgDef::ReadAdDefaultCfg() {
    return engine::Resources::Require<engine::TextAsset>(AD_CFG_FILE)->text;
}

} // namespace pumvale
