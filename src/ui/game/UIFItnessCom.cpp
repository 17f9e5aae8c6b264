/*
 * Sets the HUD up and keeps it current through two messages: one follows the fatigue maximum, the
 * other waits until the first decoration can be paid for. CheckPlayerPower compares with the value
 * that UpdateAiPower stored, so that has to run first; until then the rival's power is 0.
 */
#include "ui/game/UIFItnessCom.h"

#include "core/config/PrefsDef.h"
#include "core/state/GameManager.h"
#include "core/state/SavedProgress.h"
#include "core/tables/GameDataManager.h"
#include "core/workout/FitnessPlayer.h"
#include "engine/storage/Settings.h"
#include "foundation/base/MsgType.h"
#include "ui/PumvaleMoneyFormat.h"

namespace pumvale::UI::Game {

namespace {

bool CanAffordFirstDecoration() {
    return GameManager::inst()->money() >= GameDataManager::Inst().GetDecorateValueData(0).cost;
}

} // namespace

void UIFItnessCom::ConstructFromXML() {
    MsgType::FATIGUE_CHANGE += {this, &UIFItnessCom::UpdateFatigueMax};
    InitView();
}

void UIFItnessCom::InitView() {
    UpdateFatigueMax();
    prgFitness->SetValue(0);
    for (const BtnType type : {BtnType::Hand, BtnType::Foot, BtnType::Money}) LvUpButton(type).InitLvBtn(type);

    // InitView can be called again, so an earlier subscription is dropped before the choice is
    // made afresh.
    MsgType::MONEY_CHANGE -= {this, &UIFItnessCom::RevealRidesWhenAffordable};
    // With an index of 0 or more the button shows at once, however little money there is.
    if (SavedProgress::decorateItemIdx() < 0 && !CanAffordFirstDecoration())
        MsgType::MONEY_CHANGE += {this, &UIFItnessCom::RevealRidesWhenAffordable};
    else
        btnRides->SetVisible(true);
}

UILvUpItemBtn& UIFItnessCom::LvUpButton(BtnType type) const {
    return type == BtnType::Hand ? *btnMuscleLv1 : type == BtnType::Foot ? *btnMuscleLv2 : *btnMoneyLv;
}

void UIFItnessCom::UpdateAiPower() {
    _aiPower = GameDataManager::Inst().GetRaceLevelData().aiPower;
    btnRace->txtAiPower->SetText(PumvaleMoneyFormat::PriceFormatToKMB(_aiPower));
}

void UIFItnessCom::CheckPlayerPower(int playerPower) {
    const bool isMatch = playerPower >= _aiPower;
    ctrlState->SetPage(isMatch ? 1 : 0);
    // At any other gym level the button's visibility is left alone. With no level stored, 1 is
    // assumed.
    if (engine::Settings::GetInt(PrefsDef::GYM_LEVEL, 1) != 1) return;
    // Has to look at the visibility before the next line changes it, so that the transition plays
    // only when the button was hidden.
    if (isMatch && !btnRace->visible()) tlShowRace->Play();
    btnRace->SetVisible(isMatch);
}

void UIFItnessCom::DisplayLightningFx(bool isPlay) {
    prgFitness->ctrl->SetPage(isPlay ? 1 : 0);
}

void UIFItnessCom::UpdateFatigueMax() {
    prgFitness->SetMax(FitnessPlayer::inst()->maxFatigueValue());
}

void UIFItnessCom::RevealRidesWhenAffordable() {
    if (!CanAffordFirstDecoration()) return;
    MsgType::MONEY_CHANGE -= {this, &UIFItnessCom::RevealRidesWhenAffordable};
    tlShowRides->Play();
}

} // namespace pumvale::UI::Game
