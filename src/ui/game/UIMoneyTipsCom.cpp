/*
 * Show adds the sum before the animation starts; the end of tlShow calls Hide, which returns the
 * tip through putBack.
 */
#include "ui/game/UIMoneyTipsCom.h"

#include "core/state/GameManager.h"

namespace pumvale::UI::Game {

void UIMoneyTipsCom::Show(int value) {
    GameManager::inst()->AddMoney(value);
    txtMoney->SetVar("value", value);
    SetVisible(true);
    tlShow->Play({this, &UIMoneyTipsCom::Hide});
}

void UIMoneyTipsCom::Hide() {
    putBack(*this);
}

} // namespace pumvale::UI::Game
