#pragma once

#include "ui/gym/GymWindow.h"

namespace pumvale {

namespace UI::Game {
class VideoButton;
}

/// An offer of one thing for one video. Its button lights up as soon as there is a video to show.
class VideoOfferWindow : public GymWindow {
public:
    void Dispose() override;

protected:
    void InitControl(std::string_view placement, UI::Game::VideoButton& btnVideo, engine::Delegate<void(bool)> onReward,
                     ui::Widget& btnClose);

    /// The offer was turned down.
    virtual void CloseBtnClick() = 0;

private:
    void UpdateState();

    std::string_view _placement;
    engine::Ref<UI::Game::VideoButton> _btnVideo;
};

} // namespace pumvale
