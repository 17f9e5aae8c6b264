/*
 * Declares a banner unit that owns one platform banner and shows or hides it through a single
 * visibility setter, while collapsible requests do nothing.
 */
#pragma once

#include "platform/AdvertService.h"
#include "services/ads/layer/ADUnitBase.h"
#include "services/ads/layer/IBanner.h"

#include <memory>

namespace pumvale {

/// A banner unit. It counts as shown from the moment that it loads.
class GgoBannerView final : public ADUnitBase, public IBanner {
public:
    void LoadAd() override;
    void RebuildRawUnit() override;
    void DisposeRawUnit() override;
    void Dispose() override;

    void CloseOnShow() override;
    void ShowBanner() override { SetVisible(true); }
    void HideBanner() override { SetVisible(false); }
    void ShowCollapsibleBanner() override {}
    void HideCollapsibleBanner() override {}

private:
    void InitBanner();
    void HandleAdLoaded();
    void SetVisible(bool visible);
    void DropView();

    // Sole owner of the platform banner, and null until one is assigned, so code that reaches it
    // must allow for that.
    std::unique_ptr<platform::Banner> _bannerView;
};

} // namespace pumvale
