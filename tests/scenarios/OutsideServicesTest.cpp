/*
 * Plays the game against consent, analytics and advert services whose behaviour a JSON setup
 * chooses, faults included. A test enters the game with a setup, taps through it, and then reads
 * the events recorded in the test's folder or the values in the save. Restart carries the same
 * save into a new process, which shows what was kept. The two parameterised suites run one story
 * over several faults, to see that none of them blocks play.
 */
#include "scenarios/AdvertScenario.h"
#include "services/ads/layer/AdCfg.h"

#include <sys/stat.h>
#include <unistd.h>

namespace pumvale {
namespace {

using OutsideServices = AdvertScenario;

TEST_F(OutsideServices, TheGameWaitsForConsentAndThenRecords) {
    Do("until CONSENT");
    Do("wait 10");
    EXPECT_FALSE(IsShown("GAME"));
    // The file's absence shows that events from before the answer are not written at all, rather
    // than written and held back.
    EXPECT_FALSE(exists(files.folder / "analytics.jsonl"));

    Do("tap CONSENT/btnAccept");
    Do("until GAME");
    Train(2);
    EXPECT_THAT(files.EventsOf("analytics"), testing::IsSupersetOf({"firstscene", "firsttap", "firstmoney", "ad_loaded", "ad_paid"}));
}

TEST_F(OutsideServices, AFifoInThePlaceOfTheAnswerIsNoAnswerAndHoldsNothingUp) {
    ASSERT_EQ(mkfifo((files.folder / "consent.txt").c_str(), 0644), 0);
    alarm(60); // Rather than wait on it for good.
    Do("until CONSENT");
    Do("tap CONSENT/btnAccept");
    Do("until GAME");
    // Takes back the pending SIGALRM, whose default action would end the whole test process in the
    // middle of a later test.
    alarm(0);
    EXPECT_EQ(engine::ReadFile(files.folder / "consent.txt"), "accepted");
}

TEST_F(OutsideServices, AfterADeclineTheGamePlaysAndNothingIsEverRecorded) {
    Do("until CONSENT");
    Do("tap CONSENT/btnDecline");
    Do("until GAME");
    EXPECT_GT(Train(3), 0);
    // The script does not tap the form, so it reaches GAME only if the decline was kept in the
    // save.
    Restart("until GAME\nwait 5");
    EXPECT_FALSE(exists(files.folder / "analytics.jsonl"));
}

TEST_F(OutsideServices, TheInstallsOriginAndTheRevenueOutlastARestart) {
    Enter(R"({"deepLink": "gym://spring"})");
    Watch("GAME/rightBuffCom/btnMoney");
    const double firstRun = Pref("quonbrix_total_accumulate_paid").AsNumber();
    ASSERT_GT(firstRun, 0);

    files.WriteSetup("{}"); // Asked again, the service would now report no link.
    const auto answers = Restart("until GAME\nwait 3\ntap GAME/rightBuffCom/btnExerciseSpeed\nwait 1\ntap ADVERT/btnClose\n"
                                 "pref quonbrix_total_accumulate_paid");
    // Answer 5 is that of the pref command, the sixth in the script. One video before the restart
    // and one after it earn the same, so the sum is twice the first.
    EXPECT_NEAR(answers.at(5)["value"].AsNumber(), 2 * firstRun, 1e-6);
    EXPECT_NEAR(files.Recorded("Total_Ads_Revenue_001").at(0)["value"].AsNumber(), 2 * firstRun, 1e-6);
    EXPECT_EQ(files.Recorded("from_ad").size(), 1);
    EXPECT_THAT(files.EventsOf("attribution"), testing::IsEmpty());
}

TEST_F(OutsideServices, ARemoteSwitchMakesTheFirstOfferFree) {
    Enter(R"({"remoteConfig": {"popup_free": true}})");
    const int levels = TotalLevels();
    Do("wait 56");
    Do("tap {}/btnFree", OpenOffer());
    Do("wait 3");
    // The offer may pay money or levels, and growth in either one shows that it paid.
    EXPECT_TRUE(Money() > 0 || TotalLevels() > levels);
    // No advert was closed, so the reward did not come by way of a video.
    EXPECT_THAT(files.Recorded("ad_close"), testing::IsEmpty());

    Do("wait 62");
    // The second offer hides the free button: the switch gives away the first one only.
    EXPECT_FALSE(Do("look {}", OpenOffer() + "/btnFree")["visible"].AsBool());
}

TEST_F(OutsideServices, ARemoteSwitchWarnsOfAStrongerRival) {
    // Stored before Enter, because the game starts from the save as it is at the first command.
    engine::Settings::Set("race_ai_idx", 4);
    Enter(R"({"remoteConfig": {"Insufficient_Power": true}})");
    Do("tap GAME/comFitness/btnRace");
    Do("until POWER_WARNING_POPUP");
    Do("tap POWER_WARNING_POPUP/btnConfirm");
    Do("until RACE");
}

struct FullScreenAdvert : AdvertScenario, testing::WithParamInterface<std::string> {};

TEST_P(FullScreenAdvert, IsReportedAsShownOnlyWhenItShows) {
    Enter(fmt::format(R"({{"adverts": "{}"}})", GetParam()));
    const bool shows = GetParam() == "fill";
    Do("tap GAME/rightBuffCom/btnMoney");
    // With "fail_show" the tap must leave no advert window behind, and the btnClose tap below is
    // skipped because it would be refused.
    ASSERT_EQ(IsShown("ADVERT"), shows);
    Do("wait 6");
    if (shows) Do("tap ADVERT/btnClose");
    Do("wait 1");

    // Banners are reported under the same event name, so they have to be left out before counting.
    const auto fullScreen = [](const engine::Json& params) { return params["adType"] != static_cast<int>(AD_TYPE::BANNER); };
    const std::vector<engine::Json> shown = files.Recorded("ad_showed");
    ASSERT_FALSE(shown.empty()) << "the banner is reported too";
    EXPECT_EQ(std::ranges::count_if(shown, fullScreen), shows ? 1 : 0);
}

// The value itself becomes the test's name, so a new one may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, FullScreenAdvert, testing::Values("fill", "fail_show"), [](const auto& info) { return info.param; });

struct FaultyService : AdvertScenario, testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(FaultyService, LeavesNothingWaiting) {
    Enter(fmt::format(R"({{"{}": "{}"}})", GetParam().first, GetParam().second));
    // Only the faults of the adverts take the videos away. With a failing consent or analytics
    // service they must still play.
    const bool hasVideos = GetParam().first != "adverts";
    const auto tryVideo = [&](const std::string& button) {
        Do("tap {}", button);
        // A failed ASSERT returns from this lambda only, and the test goes on after the call.
        ASSERT_EQ(IsShown("ADVERT"), hasVideos);
        if (hasVideos) Do("tap ADVERT/btnClose");
        Do("wait 1");
    };

    tryVideo("GAME/rightBuffCom/btnMoney");
    tryVideo("GAME/comFitness/btnMoneyLv");
    // Training must still earn after the failed or finished videos, and again below after the
    // settlement, which shows that no window or wait was left over the gym.
    EXPECT_GT(Train(3), 0);

    Do("tap GAME/comFitness/btnRace");
    RunRace();
    tryVideo("SETTLEMENT/btnPlay");
    Do("tap SETTLEMENT/btnGetMoney");
    Do("wait 3");
    EXPECT_GT(Train(3), 0);
}

INSTANTIATE_TEST_SUITE_P(, FaultyService,
                         testing::Values(std::pair{"consent", "error"}, std::pair{"analytics", "fail"}, std::pair{"adverts", "no_fill"},
                                         std::pair{"adverts", "fail_show"}, std::pair{"adverts", "silent"}),
                         [](const auto& info) { return info.param.first + "_" + info.param.second; });

} // namespace
} // namespace pumvale
