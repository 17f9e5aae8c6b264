/*
 * Opens the game's store page, reading the settings again on each call and joining prefix and id
 * with nothing between.
 */
#include "services/sdk/QuonReviewManager.h"

#include "engine/net/Address.h"
#include "services/sdk/ServiceCfg.h"

namespace pumvale {

void GooglePlayInAppReview::ReviewInStorePage() const {
    const ServiceCfg cfg = ServiceCfg::Load();
    engine::OpenAddress(cfg.storePagePrefix + cfg.applicationId);
}

} // namespace pumvale
