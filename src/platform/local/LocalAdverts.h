#pragma once

#include "platform/AdvertService.h"
#include "platform/local/Setup.h"

namespace platform {

class Courier;

/// An advert network whose adverts are placeholders of our own: a gym tip over the paused game, and a strip for the banner.
class LocalAdverts final : public AdvertService {
public:
    LocalAdverts(Setup::Adverts mode, Courier& courier) : _mode(mode), _courier(courier) {}

    // Every device is a test device to it, and its adverts always answer on the main thread.
    void SetTestDevices(const std::vector<std::string>&) override {}
    void RaiseEventsOnMainThread() override {}

    void Start(std::function<void()> ready) override;
    void Load(AdvertFormat format, const std::string& unitId, const AdvertRequest& request, Loaded loaded) override;
    std::unique_ptr<Banner> CreateBanner(const std::string& unitId) override;

private:
    class LocalBanner;
    class LocalFullScreenAdvert;

    /// After the time that a load takes, tells whether it found an advert; or never, if the network is silent.
    void AnswerLoad(std::function<void(bool filled)> answer);

    const Setup::Adverts _mode;
    Courier& _courier;
    int _tipsShown = 0;
};

} // namespace platform
