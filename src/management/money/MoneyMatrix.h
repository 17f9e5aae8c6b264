#pragma once

#include "foundation/pool/VirtualMatrix.h"
#include "management/money/MoneyHubID.h"

namespace pumvale {

class MoneyItem;

/// A pile of notes, which the player collects by touching the trigger on its object. Each eight notes stand for more than the last eight.
/// Further field: `idHub`, which no other pile has.
class MoneyMatrix final : public VirtualMatrix {
public:
    static constexpr int MAX_CNT_SUCKED_SHOW = 100;
    static constexpr int MAX_LAYER_CNT = 8;

    static const std::vector<engine::Ref<MoneyMatrix>>& GetAllMoneyMatrix() { return _lstAllMoneyMatrix; }
    /// The running pile nearest to that place; null when there is none.
    static MoneyMatrix* Nearest(engine::Vec3 place);

    MoneyHubID idHub() const { return _idHub; }

    int totalMoneyValue() const { return _totalMoneyValue; }
    /// Counts the notes for which the grid had no room too.
    int cntCurMoney() const { return _cntCurMoneItem; }
    void AddMoney(engine::Vec3 from, int value);
    engine::Vec3 PosInMatrix(int i) override;

    void Describe(engine::Fields& field) override;

private:
    void OnWake() override { _lstAllMoneyMatrix.emplace_back(this); }
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Empty();
    void NextStep();
    /// The notes for `money` from the present step on. It moves on to the step in which that ends.
    int CountNotes(std::int64_t money);
    int TargetNoteCount();
    void FlyNoteIn(engine::Vec3 from, int slot, bool stays, float seconds);
    void Reopen();

    static inline std::vector<engine::Ref<MoneyMatrix>> _lstAllMoneyMatrix;

    MoneyHubID _idHub = MoneyHubID::GATE;
    std::vector<engine::Ref<MoneyItem>> _lstMoneys;
    int _cntCurMoneItem = 0;
    int _totalMoneyValue = 0;
    /// The money at which the present step is full, what one of its notes stands for, and its number.
    std::int64_t _curMoneyMax = 0;
    std::int64_t _moneyValue = 1;
    int _moneyValueIdx = 0;
};

} // namespace pumvale
