/*
 * Plays the part of an advert network with panels of the game's own. A load waits in the courier's
 * main queue, then yields a full-screen advert or a banner view, or the "no fill" error. The
 * setup's mode picks where things go wrong: `silent` never answers, `no_fill` fails the load, and
 * `fail_show` lets the load succeed and fails in `Show`. The adverts and banners keep a reference
 * to the network, so it must outlive them.
 */
#include "platform/local/LocalAdverts.h"

#include "engine/app/Application.h"
#include "platform/local/Courier.h"
#include "platform/local/OverlayViews.h"

namespace platform {

using engine::Application;
using engine::Ref;

namespace {
constexpr double LOAD_SECONDS = 0.5;
constexpr char NO_FILL[] = "no fill";

constexpr int ESTIMATED = 1;
constexpr AdvertPayment VIDEO_PAYMENT{ESTIMATED, 6000}, INTERSTITIAL_PAYMENT{ESTIMATED, 4000}, BANNER_PAYMENT{ESTIMATED, 200};
} // namespace

// Good for a single showing. Queued jobs and the close button's handler hold a shared pointer to
// it, so it lives on even if the caller lets go of it while it is on screen.
class LocalAdverts::LocalFullScreenAdvert final : public FullScreenAdvert, public std::enable_shared_from_this<LocalFullScreenAdvert> {
public:
    LocalFullScreenAdvert(LocalAdverts& network, AdvertFormat format) : _network(network), _isVideo(format == AdvertFormat::Rewarded) {}

    bool canShow() const override { return !_isUsed; }

    void Show(engine::Action onRewardEarned) override {
        // The advert is marked as used before the other checks, so a `Show` that fails below uses
        // it up too, and `canShow` is false from then on.
        if (std::exchange(_isUsed, true)) return Fail("the advert has been shown already");
        if (FindOverlay(ADVERT_OVERLAY)) return Fail("another advert is showing");
        if (_network._mode == Setup::Adverts::fail_show) return Fail("the advert could not be shown");

        const Ref<AdvertView> view = AdvertView::Show();
        view->ctrlFormat->SetPage(_isVideo ? "video" : "interstitial");
        // The counter belongs to the network, so the tips go on from one advert to the next: with
        // 3 pages, a count of 4 gives page 1.
        view->ctrlTip->SetPage(_network._tipsShown++ % view->ctrlTip->pageCount());
        // Only a video hands over the reward; an interstitial drops the action without calling it.
        view->tlCountdown->Play(_isVideo ? std::move(onRewardEarned) : nullptr);
        view->btnClose->onClick += {view, [self = shared_from_this(), view] { self->Close(*view); }};

        Application::SetPaused(engine::PauseReason::Overlay, true);
        // Queued, so that the listeners hear of it after `Show` has returned, and `onShown` comes
        // before `onPaid`.
        _network._courier.RunOnMainThread([self = shared_from_this()] {
            self->onShown();
            self->onPaid(self->_isVideo ? VIDEO_PAYMENT : INTERSTITIAL_PAYMENT);
        });
    }

private:
    // The reason is kept as a bare pointer until the job runs, so it must be a string literal or
    // live as long as one.
    void Fail(const char* reason) {
        _network._courier.RunOnMainThread([self = shared_from_this(), reason] { self->onFailedToShow(reason); });
    }

    // Listeners are told last, when the view is disposed and the overlay's pause is lifted.
    void Close(AdvertView& view) {
        view.Dispose();
        Application::SetPaused(engine::PauseReason::Overlay, false);
        onClosed();
    }

    LocalAdverts& _network;
    const bool _isVideo;
    bool _isUsed = false;
};

class LocalAdverts::LocalBanner final : public Banner, public engine::Object {
public:
    explicit LocalBanner(LocalAdverts& network) : _network(network) {}

    // The view is null until a load has been filled.
    ~LocalBanner() override {
        if (_view) _view->Dispose();
    }

    void Load(const AdvertRequest&) override { _network.AnswerLoad(engine::Delegate<void(bool)>(this, &LocalBanner::OnAnswer)); }

    void SetVisible(bool visible) override {
        if (_view) _view->SetVisible(visible);
    }

private:
    void OnAnswer(bool filled) {
        if (!filled) return onLoadFailed(NO_FILL);
        // A later load keeps the view that is there, yet reports `onLoaded` and `onPaid` again.
        if (!_view) _view = BannerView::Show();
        onLoaded();
        onPaid(BANNER_PAYMENT);
    }

    LocalAdverts& _network;
    Ref<BannerView> _view;
};

void LocalAdverts::Start(std::function<void()> ready) {
    if (_mode != Setup::Adverts::silent) _courier.Answer(std::move(ready));
}

// The unit id and the request make no difference here; the format alone decides what is made. On
// success the error text is empty, on failure the advert is null.
void LocalAdverts::Load(AdvertFormat format, const std::string&, const AdvertRequest&, Loaded loaded) {
    AnswerLoad([this, format, loaded = std::move(loaded)](bool filled) {
        if (filled)
            loaded(std::make_shared<LocalFullScreenAdvert>(*this, format), "");
        else
            loaded(nullptr, NO_FILL);
    });
}

std::unique_ptr<Banner> LocalAdverts::CreateBanner(const std::string&) {
    return std::make_unique<LocalBanner>(*this);
}

void LocalAdverts::AnswerLoad(std::function<void(bool)> answer) {
    if (_mode == Setup::Adverts::silent) return;
    // The flag is fixed now and passed when the job runs. Under `fail_show` it is true, as that
    // mode differs only once the advert is shown.
    _courier.RunOnMainThreadAfter(LOAD_SECONDS, std::bind_front(std::move(answer), _mode != Setup::Adverts::no_fill));
}

} // namespace platform
