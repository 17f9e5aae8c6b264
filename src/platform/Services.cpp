/*
 * Builds the local services together with the setup, journal and courier they share, and hands
 * them out through `services()`, which builds them on first use. Most of them answer through the
 * one courier, so stopping it ends their queued answers together. `StopServices` leaves the
 * objects in place: a late caller still gets them, while the courier drops whatever it is then
 * given.
 */
#include "platform/Services.h"

#include "engine/app/Application.h"
#include "platform/Overlays.h"
#include "platform/local/Courier.h"
#include "platform/local/Journal.h"
#include "platform/local/LocalAdverts.h"
#include "platform/local/LocalCollectors.h"
#include "platform/local/LocalConsent.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/Setup.h"

namespace platform {

using engine::Application;

namespace {
/// The stand-ins and what they share.
struct LocalServices {
    // Members are initialised in the order of declaration, so `services` has to stay below the
    // three it is built from.
    Setup setup = Setup::Read(Application::dataFolder);
    Journal journal{Application::dataFolder};
    Courier courier{Application::runsInRealTime};
    Services services{
        .adverts = std::make_shared<LocalAdverts>(setup.adverts, courier),
        .analytics = std::make_shared<LocalAnalytics>(setup.analytics, courier, journal),
        .appEvents = std::make_shared<LocalAppEvents>(setup.deepLink, courier, journal),
        .attribution = std::make_shared<LocalAttribution>(journal),
        .consent = std::make_shared<LocalConsent>(setup.consent, courier, journal),
        .device = std::make_shared<LocalDevice>(),
        .referrer = std::make_shared<LocalReferrer>(setup.referrer, courier),
        .remoteConfig = std::make_shared<LocalRemoteConfig>(setup.remoteConfig, courier),
    };
};

/// Never released: events are still sent, and adverts still let go of, while the game shuts down.
LocalServices* running = nullptr;
} // namespace

void StartServices() {
    static LocalServices& instance = *new LocalServices;
    running = &instance;
}

void StopServices() {
    if (!running) return;
    // The courier goes first, so that no queued job can put up an overlay after they have been
    // closed.
    running->courier.Stop();
    CloseOverlays();
}

Services& services() {
    if (!running) StartServices();
    return running->services;
}

} // namespace platform
