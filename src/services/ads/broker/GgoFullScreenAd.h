#pragma once

#include "platform/AdvertService.h"
#include "services/ads/layer/ADUnitBase.h"

#include <memory>
#include <string>

namespace pumvale {

/// A unit that holds one full-screen advert at a time, and loads a new one for each show.
class GgoFullScreenAd : public ADUnitBase {
public:
    void LoadAd() override;
    void Show() override;
    void Dispose() override;

protected:
    explicit GgoFullScreenAd(platform::AdvertFormat format) : _format(format) {}

    /// After every load, show and close, whatever came of it.
    virtual void OnStateChange() {}

private:
    void OnLoadAnswer(std::shared_ptr<platform::FullScreenAdvert> advert, const std::string& error);
    void OnAdvertShown();
    void OnAdvertPaid(const platform::AdvertPayment& payment) { OnPaid(payment.precision, payment.micros); }
    void OnAdvertClosed();
    void OnAdvertFailed(const std::string& error);

    platform::AdvertFormat _format;
    std::shared_ptr<platform::FullScreenAdvert> _advert;
};

class GgoInterstitialAd final : public GgoFullScreenAd {
public:
    GgoInterstitialAd() : GgoFullScreenAd(platform::AdvertFormat::Interstitial) {}
};

/// A rewarded video, which also keeps the game's buttons told whether it is ready.
class GgoRewardBasedVideoAd final : public GgoFullScreenAd {
public:
    explicit GgoRewardBasedVideoAd(ADExternalHandleDef::calleeBool2Void calleeVideoStateChange)
        : GgoFullScreenAd(platform::AdvertFormat::Rewarded), _calleeVideoStateChange(std::move(calleeVideoStateChange)) {}

    void Dispose() override;

private:
    void OnStateChange() override { _calleeVideoStateChange(IsUnitAvaiable()); }

    ADExternalHandleDef::calleeBool2Void _calleeVideoStateChange;
};

} // namespace pumvale
