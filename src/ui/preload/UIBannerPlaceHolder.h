#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Preload {

/// The strip at the bottom of the screen that is kept free for the banner advert.
class UIBannerPlaceHolder final : public ui::Binding<UIBannerPlaceHolder, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://q1gudxmw9a0l2why";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Image> gpHolder{this, "gpHolder"};
    ui::Child<ui::Transition> tlShowUp{this, "tlShowUp"};

    static inline engine::Ref<UIBannerPlaceHolder> inst;

    /// Shows the banner, or loads it, and reserves the strip either way.
    void ShowBanner();
    void HideBanner();
    void UpdateTheme(int idxTheme);
    /// The height that a banner needs on a screen of that height and density.
    static float CalSmartBannerHeightInPx(int screenHeight, float dpi);

protected:
    void ConstructFromXML() override { inst = this; }

private:
    void SetShowUp(bool isShowUp);
    void UpdateState();

    bool _isShowUp = false;
};

} // namespace pumvale::UI::Preload
