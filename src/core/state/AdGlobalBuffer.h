#pragma once

#include "engine/base/Object.h"
#include "foundation/base/SingletonBase.h"

namespace engine {
class Fields;
}

namespace pumvale {

/// The seconds left of each boost, as they are saved.
struct GlobalBufferInfo {
    float durIncome = 0;
    float durStamina = 0;
    float durSkill = 0;
    float durAutotap = 0;
    float durAutopay = 0;

    void Describe(engine::Fields& field);
};

/// The five timed boosts that videos grant. They count down once a second and outlast a restart.
class AdGlobalBuffer final : public SingletonBase<AdGlobalBuffer>, public engine::Object {
public:
    static constexpr float PROFIT_MULTI = 1;
    static constexpr float FITNESS_SPEED_MULTI = 1;
    static constexpr float DUR_INCOME = 30;
    static constexpr float DUR_STAMINA = 30;
    static constexpr float DUR_SKILL = 30;
    static constexpr float DUR_AUTOTAP = 180;
    static constexpr float DUR_AUTOPAY = 180;

    /// Earnings are multiplied by 1 plus this.
    static float GlobalProfit() { return _profitAd; }
    /// The training speed is multiplied by 1 plus this.
    static float GlobalFitnessSpeedRate() { return _fitnessSpeedRate; }

    /// Loads the record and starts the countdown, once.
    void Init();
    void AddIncome();
    void AddStamina();
    void AddSkill();
    void AddAutotap();
    void AddAutopay();
    void Save();

    float durIncome() const { return _info.durIncome; }
    float durStamina() const { return _info.durStamina; }
    float durSkill() const { return _info.durSkill; }
    float durAutotap() const { return _info.durAutotap; }
    float durAutopay() const { return _info.durAutopay; }

    /// The countdown stands still during a race.
    bool IsStopTiming() const { return _isStopTiming; }
    void SetIsStopTiming(bool isStop) { _isStopTiming = isStop; }

private:
    friend SingletonBase;
    AdGlobalBuffer() = default;

    void Extend(float& duration, float seconds);
    /// Takes a second off a running boost, and tells whether that ended it.
    bool CountDown(float& duration);
    void OnOneSecTicker();

    static inline float _profitAd = 0;
    static inline float _fitnessSpeedRate = 0;

    GlobalBufferInfo _info;
    bool _isLoaded = false;
    bool _isDirty = false;
    bool _isStopTiming = false;
};

} // namespace pumvale
