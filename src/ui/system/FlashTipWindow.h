#pragma once

#include "foundation/ui/WindowExtend.h"

#include <string>

namespace pumvale {

namespace UI::Gears {
class UIFlashTipFrame;
}

/// A short message that rises and fades, and lets touches through meanwhile.
class FlashTipWindow final : public WindowExtend {
public:
    static constexpr float KEEP_IN = 1.3f;
    static constexpr float FADE_OUT_DURATION = 1.2f;

    explicit FlashTipWindow(std::string content);

protected:
    void OnInit() override;

private:
    void OnFadeOut();
    void FadeOutComplete() { Close(); }

    std::string _content;
    engine::Ref<UI::Gears::UIFlashTipFrame> _uiPanel;
};

} // namespace pumvale
