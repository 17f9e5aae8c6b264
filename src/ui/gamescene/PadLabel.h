#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/world/IInvestUI.h"

namespace pumvale::UI::GameScene {

/// The label of a pad that takes money: it fills from the bottom as it is paid, and says what is left to pay.
class PadLabel : public ui::Panel, public IInvestUI {
public:
    ui::Child<ui::Image> imgProgress{this, "imgProgress"};
    ui::Child<ui::Text> lblRemain{this, "lblRemain"};

    void UpdateProgress(int payed, int total) override;

protected:
    void ConstructFromXML() override { _fullHeight = imgProgress->height(); }

private:
    float _fullHeight = 0;
};

} // namespace pumvale::UI::GameScene
