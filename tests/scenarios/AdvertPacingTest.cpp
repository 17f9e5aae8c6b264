/*
 * Plays the game through the driver and checks when interstitials may appear: after a countdown,
 * well apart, and never over a top window, a race or its settlement. The helpers let time pass in
 * small steps and turn down the offers that pop up meanwhile, since an open offer would get in the
 * way. The ticker on the HUD shows the countdown, and the tests read its page and text to know
 * where they are.
 */
#include "scenarios/AdvertScenario.h"
#include "services/ads/AdLabor.h"

namespace pumvale {
namespace {

const std::string TICKER = "GAME/comAdTicker";
constexpr int COUNTING = 1;

class AdvertPacing : public AdvertScenario {
protected:
    /// Lets a second, or that long, pass, and turns down the offer that it brings, if any.
    bool Idle(float seconds = 1) {
        Do("wait {}", seconds);
        const std::string offer = OpenOffer();
        if (offer.empty()) return false;
        Do("until {}", offer);
        Do("tap {}/btnNoAd", offer);
        Do("wait 0.5");
        return true;
    }

    /// Looks often enough to see the countdown within its first second, even if an offer comes up with it.
    void IdleUntilTheCountdown() {
        // Allows at least 400 seconds of play. The assertion after it leaves only this helper, not
        // the test that called it.
        for (int tenth = 0; tenth < 4000 && Page(TICKER) != COUNTING; ++tenth) Idle(0.1f);
        ASSERT_EQ(Page(TICKER), COUNTING);
    }
};

TEST_F(AdvertPacing, FifteenIdleMinutesBringOffersAndAnnouncedInterstitials) {
    Enter();
    int offers = 0;
    std::vector<double> interstitials;
    std::string counted;
    while (Now() < 15 * 60) {
        offers += Idle();
        if (Page(TICKER) == COUNTING) counted += Text(TICKER + "/txtTime");
        if (!IsShown("ADVERT")) continue;
        // The text is read once a second while the countdown runs, so a full one adds "4321".
        // Taking the string out empties it for the next countdown.
        EXPECT_THAT(std::exchange(counted, ""), testing::EndsWith("4321"));
        interstitials.push_back(Now());
        Do("tap ADVERT/btnClose");
    }

    EXPECT_GE(offers, 8);
    ASSERT_GE(interstitials.size(), 4);
    for (std::size_t i = 1; i < interstitials.size(); ++i) EXPECT_GE(interstitials[i] - interstitials[i - 1], 150);
}

TEST_F(AdvertPacing, NoInterstitialCutsIntoATopWindow) {
    Enter();
    IdleUntilTheCountdown();
    Do("tap GAME/btnSetting");
    Do("wait 30");
    EXPECT_FALSE(IsShown("ADVERT"));

    Do("tap SETTING/btnClose");
    IdleUntilTheCountdown();
    // The countdown broken off by the window starts again from the top instead of going on where
    // it was.
    EXPECT_EQ(Text(TICKER + "/txtTime"), "4");
}

TEST_F(AdvertPacing, NoInterstitialCutsIntoARaceOrItsSettlement) {
    Enter();
    while (Now() < 290) Idle(); // The first one falls due at 300.
    Do("tap GAME/comFitness/btnRace");
    Do("wait 20");
    // Makes sure that an interstitial is really due by now, or its absence below would prove
    // nothing.
    ASSERT_TRUE(AdLabor::IsIdleItstAvaiable());
    RunRace();
    Do("wait 20");
    // An advert that was shown and closed would be recorded here, and one still open is caught by
    // the next line.
    EXPECT_THAT(files.Recorded("ad_close"), testing::IsEmpty());
    EXPECT_FALSE(IsShown("ADVERT"));
}

struct RaceInterstitial : AdvertPacing, testing::WithParamInterface<std::string> {};

TEST_P(RaceInterstitial, TheRaceStartsAfterIt) {
    Enter(fmt::format(R"({{"adverts": "{}"}})", GetParam()));
    IdleUntilTheCountdown();
    ASSERT_TRUE(AdLabor::IsIdleItstAvaiable());
    Do("tap GAME/comFitness/btnRace");
    // The advert comes up with the tap itself. If it fails to show, the race has to start without
    // it.
    ASSERT_EQ(IsShown("ADVERT"), GetParam() == "fill");
    if (GetParam() == "fill") Do("tap ADVERT/btnClose");
    RunRace();
}

// The values double as test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, RaceInterstitial, testing::Values("fill", "fail_show"), [](const auto& info) { return info.param; });

} // namespace
} // namespace pumvale
