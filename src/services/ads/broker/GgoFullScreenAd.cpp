/*
 * Drives one full-screen advert from request to close by turning the platform's callbacks into the
 * result steps of ADUnitBase. LoadAd drops the old advert and asks for another, OnLoadAnswer keeps
 * it and hooks its events, and Show hands it to the platform. A failed load and a failed show both
 * end in OnAdvertFailed.
 */
#include "services/ads/broker/GgoFullScreenAd.h"

#include "platform/Services.h"
#include "services/ads/broker/GgoAdBroker.h"
#include "services/sdk/ThirdEvent.h"

namespace pumvale {

void GgoFullScreenAd::LoadAd() {
    ADUnitBase::LoadAd();
    _advert.reset();
    platform::services().adverts->Load(_format, _key, GgoAdBroker::CreateAdRequest(), {this, &GgoFullScreenAd::OnLoadAnswer});
}

void GgoFullScreenAd::OnLoadAnswer(std::shared_ptr<platform::FullScreenAdvert> advert, const std::string& error) {
    if (!advert) return OnAdvertFailed(error);
    _advert = std::move(advert);
    _advert->onShown = {this, &GgoFullScreenAd::OnAdvertShown};
    _advert->onPaid = {this, &GgoFullScreenAd::OnAdvertPaid};
    _advert->onClosed = {this, &GgoFullScreenAd::OnAdvertClosed};
    _advert->onFailedToShow = {this, &GgoFullScreenAd::OnAdvertFailed};
    // An abandoned unit disposes of itself in here and lets go of the advert, so no later step may
    // use it.
    OnLoaded();
    OnStateChange();
}

void GgoFullScreenAd::Show() {
    if (!_advert || !_advert->canShow()) return OnAdvertFailed("check show error");
    // The state must be SHOWUP before the platform is asked, because OnAdvertShown ignores an
    // impression in any other state.
    ADUnitBase::Show();
    _advert->Show({this, &GgoFullScreenAd::OnVideoReward});
    OnStateChange();
}

void GgoFullScreenAd::OnAdvertShown() {
    // Asking to show is no impression: the show may still fail, and then it must not be counted.
    if (state() != AD_UNIT_STATE::SHOWUP) return;
    OnImpression();
    ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::THIRD_EVENT_TYPE::TET_ADMOB_AD_SHOW, static_cast<int>(type()));
}

void GgoFullScreenAd::OnAdvertClosed() {
    OnClose();
    OnStateChange();
}

void GgoFullScreenAd::OnAdvertFailed(const std::string& error) {
    OnError(error);
    OnStateChange();
}

void GgoFullScreenAd::Dispose() {
    _advert.reset();
    ADUnitBase::Dispose();
}

void GgoRewardBasedVideoAd::Dispose() {
    _calleeVideoStateChange = nullptr;
    GgoFullScreenAd::Dispose();
}

} // namespace pumvale
