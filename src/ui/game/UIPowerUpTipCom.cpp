/*
 * Show fills the tip and sets a timer for Hide, which plays the closing transition and then
 * returns the tip through putBack.
 */
#include "ui/game/UIPowerUpTipCom.h"

#include "engine/base/Random.h"
#include "fmt/core.h"
#include "ui/PumvaleMoneyFormat.h"

namespace pumvale::UI::Game {

void UIPowerUpTipCom::Show(MuscleType muscleType, float value) {
    ctrl->SetPage(static_cast<int>(muscleType));
    // RANDOM_GAIN is a marker matched exactly, never printed; a number between 3.0 and 5.0 appears
    // instead.
    txtPower->SetVar("value", value == RANDOM_GAIN ? fmt::format("{:.1f}", engine::Random::Range(3.0f, 5.0f))
                                                   : PumvaleMoneyFormat::UpToOneDecimal(value));
    SetVisible(true);
    tlShow->Play();
    // The random extra delay spreads out the hiding of tips shown together.
    ui::Timers::After(tlShow->duration() + engine::Random::Range(0.1f, 0.25f), {this, &UIPowerUpTipCom::Hide});
}

void UIPowerUpTipCom::Hide() {
    // Drops the pending timer, so that an early call is not followed by a second one.
    ui::Timers::Remove({this, &UIPowerUpTipCom::Hide});
    tlHide->Play({this, [this] { putBack(*this); }});
}

} // namespace pumvale::UI::Game
