/*
 * Builds a modal dialog that scales in and out. Closing and disliking share one handler and lead
 * nowhere else, while liking requests a store review and then closes.
 */
#include "ui/system/RateUsAskWindow.h"

#include "services/sdk/QuonReviewManager.h"
#include "ui/PopupWindow.h"
#include "ui/game/UIRateUsAskFrame.h"

namespace pumvale {

RateUsAskWindow::RateUsAskWindow() {
    useModal = true;
    fadeInType = FadeInType::ScaleIn;
    fadeOutType = FadeOutType::ScaleOut;
    // One assignment sets both directions, so they can't differ in length.
    fadeInDuration = fadeOutDuration = PopupWindow::FADE_SECONDS;
}

void RateUsAskWindow::OnInit() {
    WindowExtend::OnInit();
    const auto& pane = *skin<UI::Game::UIRateUsAskFrame>();
    pane.btnClose->onClick += {this, &RateUsAskWindow::OnCloseBtnClick};
    pane.btnUnlike->onClick += {this, &RateUsAskWindow::OnCloseBtnClick};
    pane.btnLike->onClick += {this, &RateUsAskWindow::OnLikeClick};
}

void RateUsAskWindow::OnLikeClick() {
    QuonReviewManager::inst().RequestStoreReview();
    Close();
}

} // namespace pumvale
