#pragma once

#include "engine/ui/Ui.h"
#include "engine/ui/package/Package.h"
#include "platform/Overlays.h"

namespace platform {

/// The base of a component of the package "Platform" that is shown over the game as the overlay `Self::NAME`.
template <class Self>
class OverlayView : public engine::ui::Binding<Self> {
public:
    static engine::Ref<Self> Show() {
        engine::ui::Package::Add("UI/Platform");
        engine::ui::Factory::Bind<Self>();
        const engine::Ref<Self> view = Self::CreateInstance();
        PlaceOverlay(Self::NAME, *view);
        return view;
    }
};

class ConsentView final : public OverlayView<ConsentView> {
public:
    static constexpr std::string_view URL = "ui://Platform/ConsentForm";
    static constexpr std::string_view NAME = CONSENT_OVERLAY;

    engine::ui::Child<engine::ui::Button> btnAccept{this, "btnAccept"};
    engine::ui::Child<engine::ui::Button> btnDecline{this, "btnDecline"};
};

class AdvertView final : public OverlayView<AdvertView> {
public:
    static constexpr std::string_view URL = "ui://Platform/AdvertScreen";
    static constexpr std::string_view NAME = ADVERT_OVERLAY;

    engine::ui::Child<engine::ui::Controller> ctrlFormat{this, "ctrlFormat"};
    engine::ui::Child<engine::ui::Controller> ctrlTip{this, "ctrlTip"};
    engine::ui::Child<engine::ui::Widget> btnClose{this, "btnClose"};
    /// Runs for as long as a video has to be watched.
    engine::ui::Child<engine::ui::Transition> tlCountdown{this, "tlCountdown"};
};

class BannerView final : public OverlayView<BannerView> {
public:
    static constexpr std::string_view URL = "ui://Platform/BannerStrip";
    static constexpr std::string_view NAME = BANNER_OVERLAY;
};

} // namespace platform
