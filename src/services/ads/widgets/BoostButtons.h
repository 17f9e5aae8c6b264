/*
 * Builds the boost buttons from one template, whose arguments name the advert placement, the time
 * left and the grant. The base classes handle pages and clicks, and call back here to read or
 * start the boost. The three arguments of a button have to concern the same boost, or it would
 * count down something it didn't grant.
 */
#pragma once

#include "core/state/AdGlobalBuffer.h"
#include "services/ads/AdSceneName.h"
#include "services/ads/widgets/AdBuffBtn.h"

namespace pumvale {

/// The button of one of `AdGlobalBuffer`'s boosts.
template <const char* placement, float (AdGlobalBuffer::*duration)() const, void (AdGlobalBuffer::*grant)()>
class BoostButton : public AdBuffBtn {
public:
    // The base keeps just a view of this name, which stays valid because a pointer template
    // argument refers to static storage.
    BoostButton() : AdBuffBtn(placement) {}

    void ValidateBuffer() override {
        (AdGlobalBuffer::inst().*grant)();
        // Follows the grant, so that `timeLeft` already sees the new boost and the page can turn
        // to the countdown.
        UpdateState();
    }

private:
    float timeLeft() const override { return (AdGlobalBuffer::inst().*duration)(); }
};

struct AdMoneyBtn final : BoostButton<AdSceneName::SCN_VIDEO_30S_INCOME, &AdGlobalBuffer::durIncome, &AdGlobalBuffer::AddIncome> {
    static constexpr std::string_view URL = "ui://yc3d0qxllectah";
};

struct ADUnlimitedFatigueBtn final
    : BoostButton<AdSceneName::SCN_VIDEO_30S_STAMINA, &AdGlobalBuffer::durStamina, &AdGlobalBuffer::AddStamina> {
    static constexpr std::string_view URL = "ui://yc3d0qxllectai";
};

struct ADExerciseSpeedBtn final : BoostButton<AdSceneName::SCN_VIDEO_30S_SKILL, &AdGlobalBuffer::durSkill, &AdGlobalBuffer::AddSkill> {
    static constexpr std::string_view URL = "ui://yc3d0qxllectaj";
};

struct ADAutoWorkoutBtn final : BoostButton<AdSceneName::SCN_VIDEO_5MIN_AUTOTAP, &AdGlobalBuffer::durAutotap, &AdGlobalBuffer::AddAutotap> {
    static constexpr std::string_view URL = "ui://yc3d0qxllectak";
};

struct ADAutoSpendMoneyBtn final
    : BoostButton<AdSceneName::SCN_VIDEO_5MIN_AUTOPAY, &AdGlobalBuffer::durAutopay, &AdGlobalBuffer::AddAutopay> {
    static constexpr std::string_view URL = "ui://yc3d0qxllectal";
};

} // namespace pumvale
