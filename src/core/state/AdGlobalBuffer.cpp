/*
 * Keeps the seconds left of five boosts, saves them and runs them down. The Add methods lengthen a
 * boost through `Extend`, and a ticker takes a second off each running one and undoes its effect
 * when it ends. Changes set `_isDirty`, and `Save` writes only when it is set.
 */
#include "core/state/AdGlobalBuffer.h"

#include "core/config/PrefsDef.h"
#include "engine/ui/Timers.h"
#include "foundation/base/MsgType.h"
#include "foundation/storage/PrefsJsonUtil.h"

namespace pumvale {

void GlobalBufferInfo::Describe(engine::Fields& field) {
    field("durIncome", durIncome);
    field("durStamina", durStamina);
    field("durSkill", durSkill);
    field("durAutotap", durAutotap);
    field("durAutopay", durAutopay);
}

void AdGlobalBuffer::Init() {
    // A second call returns here; otherwise two tickers would run and each boost would lose two
    // seconds per second.
    if (std::exchange(_isLoaded, true)) return;
    _info = PrefsJsonUtil::GetObject<GlobalBufferInfo>(PrefsDef::GLOBAL_BUFFER).value_or(GlobalBufferInfo());
    for (float* duration : {&_info.durIncome, &_info.durStamina, &_info.durSkill, &_info.durAutotap, &_info.durAutopay})
        *duration = std::max(*duration, 0.0f);

    // The rates themselves are not saved, so they are rebuilt from the time that is left.
    if (_info.durIncome > 0) _profitAd = PROFIT_MULTI;
    if (_info.durSkill > 0) _fitnessSpeedRate = FITNESS_SPEED_MULTI;
    engine::ui::Timers::Every(1, {this, &AdGlobalBuffer::OnOneSecTicker});
}

void AdGlobalBuffer::AddIncome() {
    _profitAd = PROFIT_MULTI;
    Extend(_info.durIncome, DUR_INCOME);
}

void AdGlobalBuffer::AddStamina() {
    Extend(_info.durStamina, DUR_STAMINA);
}

void AdGlobalBuffer::AddSkill() {
    _fitnessSpeedRate += FITNESS_SPEED_MULTI;
    Extend(_info.durSkill, DUR_SKILL);
}

void AdGlobalBuffer::AddAutotap() {
    Extend(_info.durAutotap, DUR_AUTOTAP);
    MsgType::AUTO_FITNESS(true);
}

void AdGlobalBuffer::AddAutopay() {
    Extend(_info.durAutopay, DUR_AUTOPAY);
    MsgType::AUTO_SPEND_MONEY(true);
}

void AdGlobalBuffer::Extend(float& duration, float seconds) {
    // New time is added to what remains: 12 seconds left plus 30 gives 42.
    duration += seconds;
    _isDirty = true;
    Save();
}

void AdGlobalBuffer::Save() {
    if (std::exchange(_isDirty, false)) PrefsJsonUtil::SetObject(PrefsDef::GLOBAL_BUFFER, _info);
}

bool AdGlobalBuffer::CountDown(float& duration) {
    if (duration <= 0) return false;
    // Stopping at 0 makes the end exact: 0.4 seconds left becomes 0 and returns true. The next
    // tick returns false above, so an end is reported once.
    duration = std::max(duration - 1, 0.0f);
    _isDirty = true;
    return duration == 0;
}

void AdGlobalBuffer::OnOneSecTicker() {
    if (_isStopTiming) return;
    if (CountDown(_info.durIncome)) _profitAd = 0;
    // Stamina has no rate or message to undo here, so its result is not used.
    CountDown(_info.durStamina);
    if (CountDown(_info.durSkill)) _fitnessSpeedRate = 0;
    if (CountDown(_info.durAutotap)) MsgType::AUTO_FITNESS(false);
    if (CountDown(_info.durAutopay)) MsgType::AUTO_SPEND_MONEY(false);
    Save();
}

} // namespace pumvale
