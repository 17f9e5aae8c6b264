#pragma once

#include <memory>

namespace platform {

class AdvertService;
class AnalyticsService;
class AppEventService;
class AttributionService;
class ConsentService;
class Device;
class ReferrerService;
class RemoteConfigService;

/// Everything outside that the game talks to. A port to a phone, or a test, puts its own in place of any of them.
struct Services {
    std::shared_ptr<AdvertService> adverts;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<AppEventService> appEvents;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<ConsentService> consent;
    std::shared_ptr<Device> device;
    std::shared_ptr<ReferrerService> referrer;
    std::shared_ptr<RemoteConfigService> remoteConfig;
};

/// Sets up the local stand-ins, once in a process, as `services.json` in the data folder and `Application::runsInRealTime` ask.
void StartServices();
/// Takes their overlays down and ends their thread. No answer comes after it.
void StopServices();

/// Starts them if nobody has.
Services& services();

} // namespace platform
