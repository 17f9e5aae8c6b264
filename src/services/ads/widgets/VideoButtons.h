#pragma once

#include "services/ads/AdSceneName.h"
#include "services/ads/widgets/BtnAdProxy.h"

#include <array>
#include <optional>
#include <span>

// The buttons on which the player watches a video. What the reward is, their windows say through `OnVideoRwd`.
namespace pumvale::UI::Game {

/// What they share.
class VideoButton : public ui::Button, public IAdBtn {
public:
    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Transition> tlLoading{this, "tlLoading"};

    void OnVideoStateUpdate(bool adAvailable) override { ctrlState->SetPage(adAvailable ? BtnAdProxy::READY : BtnAdProxy::LOADING); }
    void Dispose() override;

protected:
    void Offer(std::string_view placement) { _proxy.emplace(placement, *this); }
    /// Offers the placement that belongs to the controller's page, now and whenever that changes.
    void OfferByPage(ui::Controller& controller, std::span<const std::string_view> placements);

private:
    std::optional<BtnAdProxy> _proxy;
};

/// For the gym's supplies and the suitcase of money.
class UIBtnAD final : public ui::Binding<UIBtnAD, VideoButton> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxla5a72r";
    static constexpr std::array<std::string_view, 3> STAFF_ADS{AdSceneName::SCN_VIDEO_WATER, AdSceneName::SCN_VIDEO_TOWEL,
                                                               AdSceneName::SCN_VIDEO_IDLECASHBOX};

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};

protected:
    void ConstructFromXML() override { OfferByPage(*ctrlType, STAFF_ADS); }
};

/// For the popup offers.
class UIBtnPopUpWindowAd final : public ui::Binding<UIBtnPopUpWindowAd, VideoButton> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlbyeu9v";
    /// By `PopupType`.
    static constexpr std::array<std::string_view, 3> POPUP_ADS{AdSceneName::SCN_VIDEO_POPUI_POWERUP, AdSceneName::SCN_VIDEO_CASH,
                                                               AdSceneName::SCN_VIDEO_ENERGYDRINK};

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Text> txtTips{this, "txtTips"};
    ui::Child<ui::Text> txtMoney{this, "txtMoney"};

protected:
    void ConstructFromXML() override { OfferByPage(*ctrlType, POPUP_ADS); }
};

/// For hiring a member of staff, which takes several videos.
class UIBtnGetStaffMultAd final : public ui::Binding<UIBtnGetStaffMultAd, VideoButton> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlt9mm4o";

    ui::Child<ui::Text> txtProgress{this, "txtProgress"};

protected:
    void ConstructFromXML() override { Offer(AdSceneName::SCN_VIDEO_STAFF); }
};

/// One way to build a machine. Only on one page of `ctrlType` is that way a video.
class UIBuildBtn final : public ui::Binding<UIBuildBtn, VideoButton> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxluj0f5w";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Text> txtGem{this, "txtGem"};

    void Init() {
        if (ctrlType->page() == BY_VIDEO) Offer(AdSceneName::SCN_VIDEO_BUILD);
    }

private:
    static constexpr int BY_VIDEO = 1;
};

/// For the super customer.
class UISupermeBtn final : public ui::Binding<UISupermeBtn, VideoButton> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlj3s586";

protected:
    void ConstructFromXML() override { Offer(AdSceneName::SCN_VIDEO_SUPERME); }
};

} // namespace pumvale::UI::Game
