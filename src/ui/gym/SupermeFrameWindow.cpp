/*
 * Offers an upgrade of one customer for one video. The reward marks the customer and calls
 * RestFitness; declining instead asks an open FitnessWindow to check its customer. Both then close
 * the window.
 */
#include "ui/gym/SupermeFrameWindow.h"

#include "management/customers/Customer.h"
#include "ui/game/UISupermeFrame.h"
#include "ui/gym/FitnessWindow.h"

namespace pumvale {

SupermeFrameWindow::SupermeFrameWindow(Customer* customer) : _customer(customer) {
    fitType = FitScreen::FullScreen;
}

void SupermeFrameWindow::OnInit() {
    VideoOfferWindow::OnInit();
    auto& pane = *skin<UI::Game::UISupermeFrame>();
    pane.comSuperme->comFrank->Init(*_customer);
    InitControl(AdSceneName::SCN_VIDEO_SUPERME, *pane.comSuperme->btnSuperme, {this, &SupermeFrameWindow::OnVideoSuperme}, *pane.btnClose);
}

void SupermeFrameWindow::OnVideoSuperme() {
    // The reward comes after a video, by which time the customer may be gone.
    if (_customer) {
        _customer->data().markVip = VipMark::Super;
        _customer->RestFitness();
    }
    Close();
}

void SupermeFrameWindow::CloseBtnClick() {
    if (const auto workout = FitnessWindow::Inst()) workout->CheckCustomerOnFitness();
    Close();
}

} // namespace pumvale
