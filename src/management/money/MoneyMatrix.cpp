/*
 * Keeps a pile's money as a total and shows it as notes in steps of eight, where each step has its
 * own note value. AddMoney saves the new total at once, flies in the notes that are missing and
 * keeps the trigger shut until they have landed. Touching the trigger then pays the whole total,
 * sends the shown notes to the sucker and sets the pile back to its first step.
 */
#include "management/money/MoneyMatrix.h"

#include "core/state/Amount.h"
#include "core/state/GameManager.h"
#include "engine/physics/Collider.h"
#include "foundation/base/MsgType.h"
#include "foundation/base/QuonTags.h"
#include "foundation/base/TimeManager.h"
#include "foundation/extend/Collections.h"
#include "foundation/sound/SoundCache.h"
#include "management/guide/FirstVisit.h"
#include "management/money/MoneyItem.h"
#include "services/analytics/AnalysticsUtil.h"

namespace pumvale {

namespace {

constexpr float FLIGHT_SECONDS = 0.5f;
/// Notes that come together land over this long, but no further apart than the second.
constexpr float SHOWER_SECONDS = 0.5f;
constexpr float MAX_NOTE_GAP_SECONDS = 0.1f;

} // namespace

void MoneyMatrix::Describe(engine::Fields& field) {
    VirtualMatrix::Describe(field);
    field("idHub", _idHub);
}

void MoneyMatrix::OnDestroy() {
    QuonListExtend::RemoveSole(_lstAllMoneyMatrix, this);
}

MoneyMatrix* MoneyMatrix::Nearest(engine::Vec3 place) {
    MoneyMatrix* nearest = nullptr;
    float nearestDistance = 0;
    for (MoneyMatrix* pile : _lstAllMoneyMatrix) {
        const float distance = glm::distance(place, pile->transform().position());
        // Strictly nearer wins, so of two piles at the same distance the earlier in the list is
        // kept.
        if (!pile->isRunning() || (nearest && distance >= nearestDistance)) continue;
        nearest = pile;
        nearestDistance = distance;
    }
    return nearest;
}

engine::Vec3 MoneyMatrix::PosInMatrix(int i) {
    return VirtualMatrix::PosInMatrix(i) + engine::UP * (_itemSize.y / 2);
}

void MoneyMatrix::OnStart() {
    VirtualMatrix::OnStart();
    // Must come before counting: CountNotes goes on from the present step, and this sets it to the
    // first.
    Empty();
    _totalMoneyValue = std::max(GameManager::inst()->GetMoneyInHub(_idHub), 0);
    _cntCurMoneItem = CountNotes(_totalMoneyValue);
    for (int slot = 0; slot < std::min(_cntCurMoneItem, _cntMax); ++slot)
        _lstMoneys.emplace_back(MoneyItem::Pop(transform().TransformPoint(PosInMatrix(slot)), &object()));
}

void MoneyMatrix::Empty() {
    _lstMoneys.clear();
    _cntCurMoneItem = _totalMoneyValue = 0;
    _curMoneyMax = 0;
    _moneyValueIdx = -1;
    NextStep();
}

void MoneyMatrix::NextStep() {
    // The counts divide by this value, so it must not be 0.
    _moneyValue = GameManager::inst()->GetMoneyValue(++_moneyValueIdx);
    _curMoneyMax += MAX_LAYER_CNT * _moneyValue;
}

int MoneyMatrix::CountNotes(std::int64_t money) {
    // With note values of 1 and then 2, 20 money fills the first step with 8, and the remaining 12
    // make 6 notes: 8 + 6 = 14. Exactly 8 stays in the first step.
    while (money / _moneyValue > MAX_LAYER_CNT) {
        money -= MAX_LAYER_CNT * _moneyValue;
        NextStep();
    }
    return MAX_LAYER_CNT * _moneyValueIdx + static_cast<int>(money / _moneyValue);
}

int MoneyMatrix::TargetNoteCount() {
    const std::int64_t overflow = _totalMoneyValue - _curMoneyMax;
    // Counts back from the full step. With values 1 and 2 the second step is full at 24, so 14
    // money is 10 short, or 5 notes: 16 - 5 = 11.
    if (overflow <= 0) return MAX_LAYER_CNT * (_moneyValueIdx + 1) + static_cast<int>(overflow / _moneyValue);
    NextStep();
    return CountNotes(overflow);
}

void MoneyMatrix::AddMoney(engine::Vec3 from, int value) {
    if (value == 0) return;
    GetComponent<engine::Collider>()->SetEnabled(false);
    _totalMoneyValue = AmountSum(_totalMoneyValue, value);
    GameManager::inst()->SetMoneyInHub(_idHub, _totalMoneyValue);

    const int added = TargetNoteCount() - _cntCurMoneItem;
    float seconds = FLIGHT_SECONDS;
    // Too little for a further note still shows one flying to the top slot, where it is recycled.
    if (added < 1) FlyNoteIn(from, std::max(_cntCurMoneItem - 1, 0), false, seconds);
    for (int i = 0; i < added; ++i) {
        const int slot = _cntCurMoneItem++;
        FlyNoteIn(from, slot, slot < _cntMax, seconds);
        // Twenty notes land 0.025 seconds apart, but two land 0.1 apart rather than 0.25.
        seconds += std::min(SHOWER_SECONDS / static_cast<float>(added), MAX_NOTE_GAP_SECONDS);
    }
    TimeManager::Add(seconds, {this, &MoneyMatrix::Reopen}, false, this);
}

void MoneyMatrix::FlyNoteIn(engine::Vec3 from, int slot, bool stays, float seconds) {
    MoneyItem& note = MoneyItem::Pop(from, &object());
    note.DoLocalJump2(PosInMatrix(slot), !stays, seconds);
    if (stays) _lstMoneys.emplace_back(note);
}

void MoneyMatrix::Reopen() {
    TimeManager::Remove(this);
    GetComponent<engine::Collider>()->SetEnabled(true);
}

void MoneyMatrix::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != QuonTags::Sucker || _lstMoneys.empty()) return;
    QuonListExtend::Shuffle(_lstMoneys);
    // Only the show is cut: the notes that remain share the full total between them.
    for (; std::ssize(_lstMoneys) > MAX_CNT_SUCKED_SHOW; _lstMoneys.pop_back()) _lstMoneys.back()->Recycle();

    GameManager& game = *GameManager::inst();
    game.HFT(_totalMoneyValue);
    AnalysticsUtil::CollectPickMoney(_totalMoneyValue, game.money());
    MoneyItem::BatchBeSucked(_lstMoneys, _totalMoneyValue, other.object());
    // Comes after the payment and the flight, which still need the total and the list.
    Empty();
    game.ClearMoneyInHub(_idHub);

    MsgType::MONEY_SUCKED();
    SoundCache::PlayMoneyExplode();
    if (_idHub == MoneyHubID::F1) ReportFirstVisit(FirstVisitStep::PickMoney);
}

} // namespace pumvale
