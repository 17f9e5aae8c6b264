/*
 * Collects the widgets of the main HUD under one pane, so that the code running the HUD can reach
 * them through typed fields. The pane itself decides nothing: pages, visibility, clicks and
 * transitions are handled outside it. Some of the widgets do act on the game when called, so check
 * their own methods before using them as mere pictures.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UICouponCom.h"
#include "ui/game/UIFItnessCom.h"
#include "ui/game/UIGlobalBufferCom.h"
#include "ui/game/UIGuideFinger.h"
#include "ui/game/UIGuideFingerCom.h"
#include "ui/game/UILeftGlobalBufferCom.h"
#include "ui/game/UIMoneyTipsCom.h"
#include "ui/game/UIPowerCom.h"
#include "ui/game/UIRidesSelectCom.h"

namespace pumvale::UI::Game {

/// The main HUD's pane.
class UIPumvaleFrame final : public ui::Binding<UIPumvaleFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlemgq8c";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Controller> ctrlGem{this, "ctrlGem"};
    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Graph> clickArea{this, "clickArea"};
    ui::Child<UICouponCom> comCoupon{this, "comCoupon"};
    ui::Child<UIFItnessCom> comFitness{this, "comFitness"};
    ui::Child<UIRidesSelectCom> comRidesSelect{this, "comRidesSelect"};
    // These are complete tips and not just positions: calling Show on either one adds the value to
    // the balance.
    ui::Child<UIMoneyTipsCom> moneyTipsPos1{this, "moneyTipsPos1"};
    ui::Child<UIMoneyTipsCom> moneyTipsPos2{this, "moneyTipsPos2"};
    ui::Child<UIPowerCom> comPower{this, "comPower"};
    ui::Child<UIGuideFinger> comFinger{this, "comFinger"};
    ui::Child<UIGlobalBufferCom> rightBuffCom{this, "rightBuffCom"};
    ui::Child<UILeftGlobalBufferCom> leftBuffCom{this, "leftBuffCom"};
    ui::Child<ui::Panel> btnSetting{this, "btnSetting"};
    // Not interchangeable with comFinger: this type has separate transitions for a click and for
    // press and hold, while the other has a type controller with zoom and show transitions.
    ui::Child<UIGuideFingerCom> comFinger2{this, "comFinger2"};
    ui::Child<ui::Panel> fitnessGuidePos{this, "fitnessGuidePos"};
    ui::Child<ui::Transition> tlIn{this, "tlIn"};
    ui::Child<ui::Transition> tlIn2{this, "tlIn2"};
    ui::Child<ui::Transition> tlIn3{this, "tlIn3"};
    ui::Child<ui::Transition> tlEarn{this, "tlEarn"};
};

} // namespace pumvale::UI::Game
