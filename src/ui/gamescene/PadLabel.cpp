/*
 * Turns the amount paid into a pad's remaining price and fill height.
 */
#include "ui/gamescene/PadLabel.h"

#include "ui/PumvaleMoneyFormat.h"

namespace pumvale::UI::GameScene {

void PadLabel::UpdateProgress(int payed, int total) {
    lblRemain->SetText(PumvaleMoneyFormat::PriceFormatToKMB(total - payed));
    // At a full height of 80, 30 paid of 120 gives 20. The test keeps a total of 0 from dividing
    // by zero.
    imgProgress->SetHeight(total > 0 ? _fullHeight * static_cast<float>(payed) / static_cast<float>(total) : 0);
}

} // namespace pumvale::UI::GameScene
