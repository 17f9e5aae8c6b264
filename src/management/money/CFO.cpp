/*
 * Drains the player's money into the pad that was entered, as a tween over a running total. Each
 * tween value passes through ChangeCost, which takes the difference from the player, gives it to
 * the pad and lets the gun throw a note. Leaving the pad, being disabled, certain joystick locks
 * and finishing all end the payment through Stop.
 */
#include "management/money/CFO.h"

#include "core/state/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "foundation/base/MsgType.h"
#include "foundation/base/QuonTags.h"
#include "management/money/MoneyItem.h"
#include "management/player/PlayerControl.h"
#include "management/slots/Investment.h"

namespace pumvale {

namespace {

// Rounds up, so 12 money is 3 notes and 10 is 2: a note leaves as the money falls from 11 to 10.
int NotesInPocket() {
    return static_cast<int>(std::ceil(GameManager::inst()->money() / static_cast<double>(MoneyItem::MONEY_VALUE)));
}

} // namespace

void MoneyGun::Describe(engine::Fields& field) {
    field.Required("tfBegin", _tfBegin);
}

void MoneyGun::Init(engine::SceneObject& tfTgt) {
    _tfTgt = tfTgt;
    _cntMoney = NotesInPocket();
}

void MoneyGun::UpdateMoney() {
    const int before = std::exchange(_cntMoney, NotesInPocket());
    if (_cntMoney < before && _tfTgt) PayMoneyItem();
}

void MoneyGun::PayMoneyItem() {
    MoneyItem::Pop(_tfBegin->position()).Paying(*_tfBegin, *_tfTgt);
}

void CFO::Describe(engine::Fields& field) {
    field("pps", _pps);
    field("maxPayDuration", _maxPayDuration);
    field.Check(_pps > 0, "pps must be above 0");
}

void CFO::OnWake() {
    _moneyGun = GetComponent<MoneyGun>();
}

void CFO::OnTriggerEnter(engine::Collider& other) {
    if (!_investment && other.tag() == QuonTags::Investment && other.enabled()) Invest(other);
}

void CFO::OnTriggerExit(engine::Collider& other) {
    if (&other == _collider) Stop();
}

void CFO::OnLateUpdate() {
    if (!_collider || _collider->enabled()) return;
    const PlayerControl& player = *PlayerControl::inst();
    if (player.IsJoystickLocked(BreakJoyStickType::GUIDE) || player.IsJoystickLocked(BreakJoyStickType::UI)) Stop();
}

void CFO::Invest(engine::Collider& pad) {
    _collider = pad;
    _investment = pad.GetComponent<IInvestment>();
    _moneyGun->Init(pad.object());
    _cost = 0;
    // Bounded by what the player has and what the pad still lacks; a negative result pays 0. At
    // the default 60 a second, 30 takes 0.5 seconds, while 300 is held to 1.5.
    const int amount = std::max(std::min(GameManager::inst()->money(), _investment->gap()), 0);
    const float seconds = std::min(static_cast<float>(amount) / _pps, _maxPayDuration);
    _tlPay = engine::tween::Value(*this, 0, amount, seconds, [this](int value) { ChangeCost(value); });
    _tlPay->SetEase(engine::Ease::Linear).OnComplete({this, &CFO::OnInvestComplete});
}

void CFO::ChangeCost(int value) {
    // The tween gives totals, not steps: 7 after 4 pays 3.
    const int paid = value - std::exchange(_cost, value);
    GameManager::inst()->HFT(-paid);
    MsgType::MONEY_CHANGE();
    _investment->BeInvested(paid);
    _moneyGun->UpdateMoney();
}

void CFO::OnInvestComplete() {
    Stop();
    object().SetActive(false);
}

void CFO::Stop() {
    // Clearing the investment here makes Stop repeatable: on completion it runs first, and
    // OnDisable then finds nothing left to end.
    if (!std::exchange(_investment, nullptr)) return;
    engine::Kill(_tlPay);
    _collider = nullptr;
    _moneyGun->End();
    if (const auto game = GameManager::inst()) game->SaveMoney();
}

} // namespace pumvale
