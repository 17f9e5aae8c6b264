#pragma once

#include "core/tables/TableRows.h"
#include "foundation/base/SingletonMonoBase.h"

#include <map>

namespace pumvale {

class DecorateItem;
class FitnessRides;

/// Runs the workout of one theme's level: the ride, the decorations with their bonuses, and the race boosts held.
class PumvaleManager final : public SingletonMonoBase<PumvaleManager> {
public:
    /// Seats the avatar and puts up the decorations that were bought.
    void Init();
    /// The player has paid for that row of the decoration table.
    void DecorateItemUnLock(int idx);
    void ChangeFitnessRides(FitnessRides& rides);

    engine::Ref<FitnessRides> curFitnessRides() const { return _curFitnessRides; }
    /// The money of one tick of training, with every bonus.
    int fitnessMoney() const;
    float fitnessSpeedAddition() const { return _fitnessSpeedAddition; }
    float ftgDropSpeedAddition() const { return _ftgDropSpeedAddition; }
    float raceSpeedAddition() const { return _raceSpeedAddition; }

    /// The race boosts held.
    int aceProps() const { return _aceProps; }
    /// Gains or spends boosts, and saves the count.
    void AddAceProps(int delta);

    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;

private:
    DecorateItem& ItemOf(DecorateType type) const;
    void UpdateFitnessMoney(BtnType type);
    void UpdateDecorateValue(const DecorateValueData& row);

    std::vector<engine::Ref<DecorateItem>> _arrDecorateItem;
    engine::Ref<FitnessRides> _curFitnessRides;
    std::map<DecorateType, engine::Ref<DecorateItem>> _dictDecorateItem;
    int _fitnessMoney = 0;
    int _aceProps = 0;
    float _fitnessSpeedAddition = 1;
    float _fatigueValueAddition = 1;
    float _moneyAddition = 1;
    float _ftgDropSpeedAddition = 1;
    float _raceSpeedAddition = 1;
};

} // namespace pumvale
