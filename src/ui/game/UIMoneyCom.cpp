/*
 * Shows the balance on a label and rolls to the new amount in a quarter of a second when
 * MONEY_CHANGE fires. Counters join a static list as they are built, so its front is the oldest
 * one left.
 */
#include "ui/game/UIMoneyCom.h"

#include "core/state/GameManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/base/MsgType.h"
#include "ui/PumvaleMoneyFormat.h"

namespace pumvale::UI::Game {

namespace {
constexpr float ROLL_SECONDS = 0.25f;
} // namespace

engine::SceneObject* UIMoneyCom::posGlobal2FlyIn() {
    return lstDiamondCom.empty() ? nullptr : &lstDiamondCom.front()->displayObject();
}

void UIMoneyCom::ConstructFromXML() {
    lstDiamondCom.emplace_back(this);
    MsgType::MONEY_CHANGE += {this, &UIMoneyCom::OnCoinChange};
    UpdateCurMoney();
}

void UIMoneyCom::Dispose() {
    std::erase(lstDiamondCom, this);
    Label::Dispose();
}

void UIMoneyCom::UpdateCurMoney() {
    _curCoin = GameManager::inst()->money();
    ShowAmount(_curCoin);
}

void UIMoneyCom::OnCoinChange() {
    // The new balance is stored at once and the old one returned, so a change from 100 to 150
    // rolls between those. A further change during the roll kills it and starts the next from 150,
    // not from the amount on screen.
    const int from = std::exchange(_curCoin, GameManager::inst()->money());
    ShowAmount(from);
    engine::Kill(_twCoin);
    _twCoin = engine::tween::Value(*this, from, _curCoin, ROLL_SECONDS, [this](int amount) { ShowAmount(amount); })
                  .SetEase(engine::Ease::Linear)
                  .OnComplete({this, &UIMoneyCom::UpdateCurMoney});
}

void UIMoneyCom::ShowAmount(int amount) {
    SetText(PumvaleMoneyFormat::MoneyFormatToKMB(amount));
}

} // namespace pumvale::UI::Game
