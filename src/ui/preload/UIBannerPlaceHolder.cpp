/*
 * Keeps the window layout in step with the banner. Showing and hiding both end in `SetShowUp`,
 * which passes on real changes only; `UpdateState` then resizes the strip and makes the windows
 * fit above it.
 */
#include "ui/preload/UIBannerPlaceHolder.h"

#include "engine/render/Camera.h"
#include "foundation/ui/OcclusionFullWinExtend.h"
#include "foundation/ui/UIStacker.h"
#include "services/ads/ADTrader.h"
#include "services/ads/AdAgent.h"
#include "services/ads/AdSceneName.h"

#include <cmath>

namespace pumvale::UI::Preload {

namespace {
constexpr float STRIP_HEIGHT = 70;
/// The density at which a pixel is one density-independent unit.
constexpr float STANDARD_DPI = 160;
} // namespace

void UIBannerPlaceHolder::ShowBanner() {
    ADTrader& trader = ADTrader::inst();
    if (trader.IsAvaiable(AdSceneName::SCN_BANNER))
        trader.ShowBanner(AdSceneName::SCN_BANNER);
    else
        trader.Load(AdSceneName::SCN_BANNER);
    SetShowUp(true);
}

void UIBannerPlaceHolder::HideBanner() {
    AdAgent::inst()->CloseAllBanner();
    SetShowUp(false);
}

void UIBannerPlaceHolder::UpdateTheme(int /*idxTheme*/) {
    if (engine::Camera* camera = engine::Camera::Main()) camera->skyTop = camera->skyBottom = gpHolder->color();
}

float UIBannerPlaceHolder::CalSmartBannerHeightInPx(int screenHeight, float dpi) {
    const int screenUnits = static_cast<int>(std::lround(static_cast<float>(screenHeight) * STANDARD_DPI / dpi));
    // A screen 1280 pixels high at 320 dpi has 640 units, which gives a banner of 50 units, or 100
    // pixels. The density must be above zero, since the line above divides by it.
    const float bannerUnits = screenUnits <= 400 ? 32 : screenUnits <= 719 ? 50 : 90;
    return bannerUnits * dpi / STANDARD_DPI;
}

void UIBannerPlaceHolder::SetShowUp(bool isShowUp) {
    if (_isShowUp == isShowUp) return;
    _isShowUp = isShowUp;
    UpdateState();
}

void UIBannerPlaceHolder::UpdateState() {
    SetHeight(_isShowUp ? STRIP_HEIGHT : 0);
    // The strip's new height has to be published before the windows are refitted, or they would
    // adapt to the old one.
    OcclusionFullWinExtend::FixBottomHeight = height();
    UIStacker::AdaptWinValidateSize();
}

} // namespace pumvale::UI::Preload
