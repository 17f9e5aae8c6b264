/*
 * Checks records that outlive a session, the timed boosts and the daily login, by writing or
 * changing the saved state, moving the test's clock on and asking the models again. The models are
 * singletons, so each step of a test builds on the state the previous one left.
 */
#include "core/CoreTest.h"
#include "core/config/PrefsDef.h"
#include "core/state/AdGlobalBuffer.h"
#include "core/state/DailyResetModel.h"
#include "engine/base/Time.h"
#include "foundation/base/MsgType.h"
#include "foundation/storage/PrefsJsonUtil.h"

namespace pumvale {
namespace {

using namespace std::chrono;
using engine::Settings;
using testing::AllOf;
using testing::Field;
using testing::Optional;
using BoostTest = CoreTest;
using DailyLoginTest = CoreTest;

TEST_F(BoostTest, RestoredBoostsRunOutExceptWhileTheCountdownIsStopped) {
    Settings::SetString(PrefsDef::GLOBAL_BUFFER, R"({"durIncome":3,"durStamina":-5,"durSkill":0.5})");
    AdGlobalBuffer& boosts = AdGlobalBuffer::inst();
    boosts.Init();
    EXPECT_EQ(AdGlobalBuffer::GlobalProfit(), 1);
    EXPECT_EQ(AdGlobalBuffer::GlobalFitnessSpeedRate(), 1);

    // One whole second is counted here: the skill boost of 0.5 is used up and the income of 3
    // drops to 2, where it stays during the ten stopped seconds.
    test::RunSeconds(1.1f);
    EXPECT_EQ(AdGlobalBuffer::GlobalFitnessSpeedRate(), 0);
    boosts.SetIsStopTiming(true);
    test::RunSeconds(10);
    EXPECT_EQ(boosts.durIncome(), 2);

    boosts.SetIsStopTiming(false);
    boosts.AddStamina();
    test::RunSeconds(2);
    EXPECT_EQ(AdGlobalBuffer::GlobalProfit(), 0);
    // The 28 is a fresh 30 less the two seconds just run, so the restored -5 must not be carried
    // into it.
    EXPECT_THAT(PrefsJsonUtil::GetObject<GlobalBufferInfo>(PrefsDef::GLOBAL_BUFFER),
                Optional(AllOf(Field(&GlobalBufferInfo::durIncome, 0), Field(&GlobalBufferInfo::durStamina, 28),
                               Field(&GlobalBufferInfo::durSkill, 0))));
}

TEST_F(BoostTest, AutomaticTrainingAnnouncesItsStartAndItsEndOnce) {
    AdGlobalBuffer& boosts = AdGlobalBuffer::inst();
    std::vector<bool> heard;
    MsgType::AUTO_FITNESS += {&boosts, [&heard](bool isOn) { heard.push_back(isOn); }};
    boosts.Init();
    boosts.AddAutotap();
    // The boost is still on after 178 seconds and has ended by 188, with one message for each
    // change.
    test::RunSeconds(178);
    EXPECT_THAT(heard, testing::ElementsAre(true));
    test::RunSeconds(10);
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(DailyLoginTest, CountsCalendarDaysAndIgnoresAClockSetBack) {
    // Calendar days depend on the time zone, so it is fixed before the clock is set.
    setenv("TZ", "UTC", 1);
    tzset();
    engine::Time::UseOwnClock(sys_days(2024y / May / 1) + 1h);
    DailyResetModel& model = DailyResetModel::inst();
    const auto loginAfter = [&model](seconds time) {
        engine::Time::Pass(static_cast<double>(time.count()));
        model.Login();
        return std::pair(model.LoginDay(), model.HasSignIn());
    };

    EXPECT_EQ(loginAfter(0h), std::pair(1, false));
    model.OnSignIn();
    EXPECT_EQ(loginAfter(22h), std::pair(1, true));
    // The clock goes from 23:00 on 1 May to 01:00 on 4 May. That is only two full days, but three
    // dates later, so day 1 becomes 4 and the sign-in is cleared.
    EXPECT_EQ(loginAfter(50h), std::pair(4, false));

    // This last login lies far ahead of the test's clock, as after a clock set back; the day and
    // the sign-in must then stay as saved.
    DailyData{.LoginDay = 9, .LastLoginUtc = 4'000'000'000, .HasSign = 1}.Save();
    EXPECT_EQ(loginAfter(24h), std::pair(9, true));
}

} // namespace
} // namespace pumvale
