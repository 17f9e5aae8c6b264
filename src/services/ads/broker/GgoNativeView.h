#pragma once

#include "platform/AdvertService.h"
#include "services/ads/layer/ADUnitBase.h"
#include "services/ads/layer/NativeAd.h"

namespace pumvale {

/// The network's native advert, which shows nothing in this build.
class GgoNativeAdWrapper final : public INativeWrapper {
public:
    void Show() override {}
    void Dispose() override {}
    AD_CHANNEL GetAdChannel() const override { return AD_CHANNEL::GOOGLE; }
    void Show(int, int, int, int, NATIVE_STYLE) override {}
};

/// A native unit, which never asks the network for anything.
class GgoNativeView final : public ADUnitBase, public INativeUnit {
public:
    std::shared_ptr<INativeWrapper> PopAsWrapper() override { return nullptr; }

    void HandleAdLoaded() { OnLoaded(); }
    void HandleAdFailed(const std::string& error) { OnError(error); }
    void HandleAdClosed() { OnClose(); }
    void HandleAdPaid(const platform::AdvertPayment& payment) { OnPaid(payment.precision, payment.micros); }
};

} // namespace pumvale
