#pragma once

#include "engine/base/Delegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class AdvertFormat { Interstitial, Rewarded };

struct AdvertRequest {};

/// What showing an advert has earned.
struct AdvertPayment {
    /// How exact the amount is; 0 when it is unknown.
    int precision = 0;
    /// In millionths of the currency.
    std::int64_t micros = 0;
};

/// A loaded interstitial or video, good for one show. That show ends in `onClosed` or in `onFailedToShow`, and only the first is
/// preceded by `onShown`, once the advert is on the screen.
class FullScreenAdvert {
public:
    virtual ~FullScreenAdvert() = default;

    virtual bool canShow() const = 0;
    /// Only a video calls `onRewardEarned`, and does so before it closes.
    virtual void Show(engine::Action onRewardEarned) = 0;

    engine::Action onShown;
    engine::Delegate<void(const AdvertPayment&)> onPaid;
    engine::Action onClosed;
    engine::Delegate<void(const std::string& error)> onFailedToShow;
};

/// A strip across the bottom of the screen, which shows itself once it has loaded. Destroying it takes it away and ends its answers.
class Banner {
public:
    virtual ~Banner() = default;

    virtual void Load(const AdvertRequest& request) = 0;
    virtual void SetVisible(bool visible) = 0;

    engine::Action onLoaded;
    engine::Delegate<void(const std::string& error)> onLoadFailed;
    engine::Delegate<void(const AdvertPayment&)> onPaid;
};

/// An advert network.
class AdvertService {
public:
    /// Brings an advert, or none and the reason.
    using Loaded = engine::Delegate<void(std::shared_ptr<FullScreenAdvert> advert, const std::string& error)>;

    virtual ~AdvertService() = default;

    virtual void SetTestDevices(const std::vector<std::string>& ids) = 0;
    /// Must come before any load, as the adverts' callbacks are delegates.
    virtual void RaiseEventsOnMainThread() = 0;
    /// Calls back on any thread.
    virtual void Start(std::function<void()> ready) = 0;

    virtual void Load(AdvertFormat format, const std::string& unitId, const AdvertRequest& request, Loaded loaded) = 0;
    virtual std::unique_ptr<Banner> CreateBanner(const std::string& unitId) = 0;
};

} // namespace platform
