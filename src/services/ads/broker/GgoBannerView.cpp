/*
 * Wraps one banner view of the network as a unit of the advert layer. Loading always makes a fresh
 * view, connects its events and then requests the advert; the events lead back into the base
 * class. Each way of dropping the view also reports load feedback, which frees the unit's place in
 * the loading queue.
 */
#include "services/ads/broker/GgoBannerView.h"

#include "platform/Services.h"
#include "services/ads/broker/GgoAdBroker.h"

namespace pumvale {

void GgoBannerView::LoadAd() {
    // A closed unit loads nothing, but still has to answer, or the queue would go on waiting for
    // it.
    if (state() == AD_UNIT_STATE::CLOSED) return OnLoadFeedback();
    ADUnitBase::LoadAd();
    InitBanner();
}

void GgoBannerView::InitBanner() {
    _bannerView.reset();
    // The network's id is the part of the key before the first semicolon: "abc;2" gives "abc", and
    // a key without one is used whole. An empty id ends as a load error.
    const std::string unitId = _key.substr(0, _key.find(';'));
    if (unitId.empty()) return OnError("empty unit id");

    _bannerView = platform::services().adverts->CreateBanner(unitId);
    // The handlers are attached before Load, so that an early answer is not lost.
    _bannerView->onLoaded = {this, &GgoBannerView::HandleAdLoaded};
    _bannerView->onLoadFailed = {this, &GgoBannerView::OnError};
    _bannerView->onPaid = {this, [this](const platform::AdvertPayment& payment) { OnPaid(payment.precision, payment.micros); }};
    _bannerView->Load(GgoAdBroker::CreateAdRequest());
}

void GgoBannerView::HandleAdLoaded() {
    OnLoaded();
    // Loading counts as the impression too, as no separate impression event is connected here.
    OnImpression();
}

void GgoBannerView::SetVisible(bool visible) {
    // Does nothing while there is no view, and the wish is not remembered for the next one.
    if (_bannerView) _bannerView->SetVisible(visible);
}

void GgoBannerView::CloseOnShow() {
    if (!isInit()) RebuildRawUnit();
}

void GgoBannerView::RebuildRawUnit() {
    ADUnitBase::RebuildRawUnit();
    DropView();
}

void GgoBannerView::DisposeRawUnit() {
    ADUnitBase::DisposeRawUnit();
    DropView();
}

void GgoBannerView::Dispose() {
    // Dropped before the base is disposed, because DropView still calls OnLoadFeedback on it.
    DropView();
    ADUnitBase::Dispose();
}

void GgoBannerView::DropView() {
    _bannerView.reset();
    OnLoadFeedback(); // A view that was still loading will never answer, and must not keep its place in the queue.
}

} // namespace pumvale
