/*
 * Fetches the avatar's CustomerActor and subscribes to upgrades on start, so a subclass that
 * overrides OnStart must call this one to have _outlook.
 */
#include "core/race/runners/PlayerRaceBase.h"

#include "core/character/CustomerActor.h"
#include "core/character/Dance.h"
#include "foundation/base/MsgType.h"

namespace pumvale {

void PlayerRaceBase::OnStart() {
    _outlook = GetComponent<CustomerActor>();
    MsgType::BUTTON_LV_UP += {this, &PlayerRaceBase::BtnLvUp};
}

void PlayerRaceBase::EndRace(bool isWin) {
    _outlook->DisPlayDance(true, isWin ? WINNER_DANCE : LOSER_DANCE);
}

} // namespace pumvale
