/*
 * Checks what a rewarded video pays, when it pays, and that the reward is paid once even if the
 * game is closed or killed under the video. The tests drive the HUD's boost buttons, the
 * settlement's Claim button and the timed offers, and read the result from the widgets, the save
 * or the game's own objects. A video counts as whole from about five seconds on, so the waits of 1
 * to 4.5 seconds cut it short and those of 5 or more earn the reward. Tests of closing compare a
 * reading taken before the video with one from a restarted process.
 */
#include "core/state/AdGlobalBuffer.h"
#include "core/state/GameManager.h"
#include "core/tables/GameDataManager.h"
#include "foundation/base/MsgType.h"
#include "foundation/base/TimeManager.h"
#include "playtest/Widgets.h"
#include "scenarios/AdvertScenario.h"
#include "services/ads/ADTrader.h"
#include "services/ads/AdLabor.h"
#include "services/ads/layer/ADUnitBase.h"
#include "services/ads/widgets/UIBtnStaffLevelUp.h"
#include "services/ads/widgets/UIFinishCoinRateCom.h"
#include "services/ads/widgets/VideoButtons.h"
#include "ui/game/UILvUpItemBtn.h"

namespace pumvale {
namespace {

using testing::ElementsAre;

const std::string INCOME = "GAME/rightBuffCom/btnMoney", SPEED = "GAME/rightBuffCom/btnExerciseSpeed",
                  STAMINA = "GAME/rightBuffCom/btnUnlimitedFatigue", AUTO_TRAIN = "GAME/leftBuffCom/btnAutoWorkout",
                  AUTO_SPEND = "GAME/leftBuffCom/btnAutoSpendMoney";
// Pages of a boost button's ctrlState controller, compared as plain numbers with what Page and
// PageIn return.
constexpr int READY = 0, RUNNING = 2, COUPON = 3;

class RewardedVideo : public AdvertScenario {
protected:
    /// Watches the boost's video, and checks that it counts down from that time.
    void StartBoost(const std::string& button, const std::string& time) {
        // A button on another page, such as COUPON, would not lead to a video, so the helper stops
        // here instead of failing later on the countdown.
        ASSERT_EQ(Page(button), READY);
        Watch(button);
        EXPECT_EQ(Page(button), RUNNING);
        EXPECT_EQ(Text(button + "/txtTime"), time);
    }

    /// Puts a button of the gym's windows on the HUD, as "GAME/guest".
    template <class Button>
    engine::Ref<Button> Invite() {
        // The name has to be "guest" for the path "GAME/guest" to find the button, so only one
        // guest can be addressed at a time. The cast to a reference throws std::bad_cast if GAME
        // is no panel.
        const engine::Ref<Button> button = Button::CreateInstance();
        button->name = "guest";
        button->CenterInParent();
        dynamic_cast<ui::Panel&>(playtest::WidgetAt("GAME")).AddChild(*button);
        return button;
    }
};

TEST_F(RewardedVideo, ALevelIsPaidOnceAndOnlyForAWholeVideo) {
    Enter();
    const int levels = TotalLevels();

    // Half a second short of a whole video, so the level must not come.
    Watch("GAME/comFitness/btnMoneyLv", 4.5f);
    Do("wait 3");
    EXPECT_EQ(TotalLevels(), levels);

    Watch("GAME/comFitness/btnMoneyLv");
    Do("wait 3");
    EXPECT_EQ(TotalLevels(), levels + 1);
    // The level was paid for by the video alone: the player had no money and owes none.
    EXPECT_EQ(Money(), 0);
    // Both videos report their close, the one cut short as well.
    EXPECT_EQ(files.Recorded("ad_close").size(), 2);
    EXPECT_EQ(files.Recorded("Total_Ads_Revenue_001").size(), 1);
}

TEST_F(RewardedVideo, TheGameStandsStillUnderAVideoAndTheVideoInTheBackground) {
    Enter();
    StartBoost(INCOME, "00:30");
    // Opens the second video without closing it. The 20 seconds in the background must not count
    // for it: it has only the 2 seconds after the resume when it is closed, so SPEED stays READY.
    Do("tap {}", SPEED);
    Do("pause");
    Do("wait 20");
    Do("resume");
    Do("wait 2");
    Do("tap ADVERT/btnClose");

    EXPECT_EQ(Page(SPEED), READY);
    // At least 29 of the 30 seconds are left, so neither the video nor the pause ran the income
    // boost down.
    EXPECT_GE(AdGlobalBuffer::inst().durIncome(), 29);
}

TEST_F(RewardedVideo, TheIncomeBoostDoublesEarningsUntilItRunsOut) {
    Enter();
    const int plain = Train(2);
    ASSERT_GT(plain, 0);
    StartBoost(INCOME, "00:30");
    Do("wait 10");
    EXPECT_EQ(Text(INCOME + "/txtTime"), "00:20");
    // The margin is half the plain earnings. With a plain 10, the boosted round must bring 15 to
    // 25 and the one after the boost 5 to 15.
    EXPECT_NEAR(Train(2), 2 * plain, plain / 2.0);

    // The 10 seconds before, the training and these 18 seconds use up the 30 of the boost.
    Do("wait 18");
    EXPECT_EQ(Page(INCOME), READY);
    EXPECT_NEAR(Train(2), plain, plain / 2.0);
}

TEST_F(RewardedVideo, TheSpeedBoostTrainsFaster) {
    Enter();
    const int plain = Train(4);
    StartBoost(SPEED, "00:30");
    Do("wait 10");
    EXPECT_GT(Train(4), plain * 1.3);
}

TEST_F(RewardedVideo, TheStaminaBoostTrainsOnWithoutARest) {
    Enter();
    // Holds the training area for 20 seconds and looks at the fatigue bar once a second. A reading
    // lower than the one before it means that the trainee has rested.
    const auto restsWhileHeld = [&] {
        bool rested = false;
        double fatigue = 0;
        Do("press GAME/clickArea");
        for (int second = 0; second < 20; ++second) {
            Do("wait 1");
            // Stores the new reading and hands back the old one in a single step. The first round
            // compares with 0, so it cannot count as a rest.
            const double before = std::exchange(fatigue, Do("look GAME/comFitness/prgFitness")["value"].AsNumber());
            rested |= fatigue < before;
        }
        Do("release");
        return rested;
    };
    // Without the boost a rest must occur in this time, or the second call would prove nothing.
    ASSERT_TRUE(restsWhileHeld());
    Do("wait 3");
    StartBoost(STAMINA, "00:30");
    EXPECT_FALSE(restsWhileHeld());
}

TEST_F(RewardedVideo, TheAutomaticBoostsTrainAndBuyWithoutAFinger) {
    Enter();
    const int levels = TotalLevels();
    StartBoost(AUTO_TRAIN, "03:00");
    Do("wait 30");
    EXPECT_GT(Money(), 0);
    // Automatic training earns but does not buy. The money it leaves is what the second boost then
    // spends on levels.
    EXPECT_EQ(TotalLevels(), levels);

    StartBoost(AUTO_SPEND, "03:00");
    Do("wait 30");
    EXPECT_GT(TotalLevels(), levels);
}

TEST_F(RewardedVideo, ACouponStandsInForIt) {
    engine::Settings::Set("coupon_cnt", 1);
    Enter();
    ASSERT_EQ(Page(INCOME), COUPON);
    Do("tap {}", INCOME);

    EXPECT_FALSE(IsShown("ADVERT"));
    EXPECT_EQ(Page(INCOME), RUNNING);
    // With the only coupon spent, the other boost buttons have to go back from the coupon page to
    // the video page.
    EXPECT_EQ(Page(SPEED), READY);
    EXPECT_EQ(Pref("coupon_cnt"), 0);
}

TEST_F(RewardedVideo, ABoostButtonWithoutAVideoKeepsOneRecheckPending) {
    Enter(R"({"adverts": "no_fill"})");
    // Counted before the loop, so any timer that one of the 20 taps or 20 messages leaves behind
    // shows up as a difference.
    const int timers = TimeManager::liveCount();
    for (int i = 0; i < 20; ++i) {
        Do("tap {}", INCOME);
        MsgType::CONPON_CHANGE();
    }
    Do("wait 3");
    EXPECT_EQ(TimeManager::liveCount(), timers);
}

TEST_F(RewardedVideo, PacingAndReloadOutliveTheButton) {
    Enter();
    const auto button = Invite<UI::Game::UIBtnPopUpWindowAd>();
    // The button is disposed of while its video is still up, so this handler must not be called
    // when the video is closed later.
    button->OnVideoRwd += [] { ADD_FAILURE() << "a reward reached a button that is gone"; };
    Do("tap GAME/guest");
    button->Dispose();
    Do("wait 70"); // Past the locks of the start-up.
    Do("tap ADVERT/btnClose");
    Do("wait 2");

    const std::string_view placement = UI::Game::UIBtnPopUpWindowAd::POPUP_ADS[0];
    // The advert has been loaded again, although the button that showed it is gone. The next check
    // shows the pacing at work: the same placement is available, yet may not pop up so soon.
    EXPECT_TRUE(ADTrader::inst().IsAvaiable(placement));
    EXPECT_FALSE(AdLabor::IsPopupAdAvaiable(placement));
}

TEST_F(RewardedVideo, TheStaffButtonCountsOnlyWholeVideos) {
    Enter();
    std::vector<bool> heard;
    const auto button = Invite<UI::Game::UIBtnStaffLevelUp>();
    button->Init(500, 0, 3, {button, [&](bool byVideo) { heard.push_back(byVideo); }});

    Watch("GAME/guest", 1);
    Do("wait 1");
    // The one-second video leaves the progress where Init put it, at 0 of 3, and does not call
    // back.
    EXPECT_EQ(Text("GAME/guest/txtProgress"), "0/3");
    Watch("GAME/guest");
    EXPECT_EQ(Text("GAME/guest/txtProgress"), "1/3");
    // Exactly one call for two videos, and it says that the whole video was the reason.
    EXPECT_THAT(heard, ElementsAre(true));
}

TEST_F(RewardedVideo, TheWheelsRateIsTheNumberUnderItsArrow) {
    Enter();
    const auto wheel = Invite<UI::Game::UIFinishCoinRateCom>();
    wheel->InitVideoRateHook235({}, false);

    // The arrow's angle picks one of the txtRate labels. Half a sector is added to put 0 degrees
    // in the middle of sector 3: 0 / 32 + 3.5 = 3.5 gives txtRate3, and 40 / 32 + 3.5 = 4.75 gives
    // txtRate4. The borders lie at 16 degrees to either side and every 32 from there.
    constexpr float SECTOR_DEGREES = 32;
    std::set<int> seen;
    for (int frame = 0; frame < 300; ++frame) {
        Do("wait 0.017");
        const float sector = wheel->arrow->rotation() / SECTOR_DEGREES + 3.5f;
        // Within 0.01 of a sector, about a third of a degree, rounding could put the arrow on
        // either side, so such frames are not judged.
        if (std::abs(sector - std::round(sector)) < 0.01f) continue; // On a border.
        ASSERT_EQ(wheel->curRewardRate(), NumberIn(fmt::format("GAME/guest/txtRate{}", static_cast<int>(sector)))) << "frame " << frame;
        seen.insert(wheel->curRewardRate());
    }
    // The set is sorted and holds each rate once, so this also demands that the arrow passes over
    // all three rates in the 300 frames, about 5 seconds.
    EXPECT_THAT(seen, ElementsAre(2, 3, 5));
}

/// A video that the game is closed under, so many seconds in, and a command whose answers before the video and at the next start
/// show what was kept of its reward.
struct ClosedUnder {
    std::string_view name;
    std::string button;
    double seconds;
    std::string reading;
    std::function<void(const engine::Json& before, const engine::Json& after)> expect;
    /// Killed under the video rather than closed.
    bool isKilled = false;
};

// Reads the ctrlState page from a look answer. Restarted games run in another process, so Page
// cannot be used on them.
int PageIn(const engine::Json& look) {
    return static_cast<int>(look["pages"]["ctrlState"].AsInteger());
}

int LevelIn(const engine::Json& look) {
    const std::string& text = look["text"].AsString();
    // Skips to the first digit and reads up to the next character that is none, so "Lv.12" gives
    // 12. A text without digits throws std::out_of_range from substr.
    return std::stoi(text.substr(text.find_first_of("0123456789")));
}

// 7 seconds make a whole video and 3 a cut one. The entries copy INCOME while the program starts
// up, so it has to stay defined above them in this file.
const ClosedUnder CLOSED_UNDER[] = {
    {"MoneyTimesTwo", INCOME, 7, "look " + INCOME, [](const auto&, const auto& after) { EXPECT_EQ(PageIn(after), RUNNING); }},
    {"MoneyTimesTwoCutShort", INCOME, 3, "look " + INCOME, [](const auto&, const auto& after) { EXPECT_NE(PageIn(after), RUNNING); }},
    {"MoneyTimesTwoKilled", INCOME, 7, "look " + INCOME, [](const auto&, const auto& after) { EXPECT_EQ(PageIn(after), RUNNING); }, true},
    {"ALevel", "GAME/comFitness/btnMoneyLv", 7, "look GAME/comFitness/btnMoneyLv/txtLv",
     [](const auto& before, const auto& after) { EXPECT_EQ(LevelIn(after), LevelIn(before) + 1); }},
};

// A case is run by reading the widget, opening the video, waiting and then ending the game with
// the video still open. No close is tapped, so the reward has to come from what was saved under
// the video.
struct ClosedUnderVideo : RewardedVideo, testing::WithParamInterface<ClosedUnder> {};

TEST_P(ClosedUnderVideo, KeepsTheRewardOfAWholeVideoOnly) {
    Enter();
    const engine::Json before = Do("{}", GetParam().reading);
    Do("tap {}", GetParam().button);
    ASSERT_TRUE(IsShown("ADVERT"));
    Do("wait {}", GetParam().seconds);
    // After a kill, Restart plays on the copy that Kill made; otherwise it sends the quit itself.
    if (GetParam().isKilled) Kill();
    // back() refers into the vector that Restart returned, which lives until the end of this
    // statement. The expectation must not keep the reference.
    GetParam().expect(before, Restart("until GAME\n" + GetParam().reading).back());
}

INSTANTIATE_TEST_SUITE_P(, ClosedUnderVideo, testing::ValuesIn(CLOSED_UNDER),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedVideo, AQuitPaysTheRewardOfACloseStillWaitingForTheNextFrame) {
    Enter();
    const std::string level = "look GAME/comFitness/btnMoneyLv/txtLv";
    const int before = LevelIn(Do("{}", level));
    Do("tap GAME/comFitness/btnMoneyLv");
    ASSERT_TRUE(IsShown("ADVERT"));
    Do("wait 6");
    // A network that answers between two frames: what the close hands over waits for the next one, which does not come.
    const auto showing = std::ranges::find_if(
        ADUnitBase::units(), [](const auto& unit) { return unit.second->type() == AD_TYPE::VIDEO && unit.second->showing(); });
    ASSERT_NE(showing, ADUnitBase::units().end());
    // Called straight on the unit, with no command between it and the quit that Restart sends, so
    // that no frame gets to hand out the reward first.
    showing->second->OnClose();
    EXPECT_EQ(LevelIn(Restart("until GAME\n" + level).back()), before + 1);
}

/// The settlement of a race won, and the reward wheel on it.
class Settlement : public RewardedVideo {
protected:
    // A page of the Claim button while it waits for its video. The number equals COUPON, but that
    // one belongs to the boost buttons.
    static constexpr int OPENING = 3;
    static constexpr std::string_view CLAIM = "SETTLEMENT/btnPlay";

    /// Races and wins, and returns the prize.
    int Win(std::string_view setup = "{}") {
        Enter(setup);
        // Read before the race, so it belongs to the level about to be run even if the win moves
        // on to another.
        const int prize = GameDataManager::Inst().GetRaceLevelData().winMoney;
        Do("tap GAME/comFitness/btnRace");
        RunRace();
        return prize;
    }

    static UI::Game::UIFinishCoinRateCom& Wheel() {
        // Looked up anew on each call, because the widget is there only while the settlement is
        // open. A widget of another type throws std::bad_cast.
        return dynamic_cast<UI::Game::UIFinishCoinRateCom&>(playtest::WidgetAt("SETTLEMENT/coinRateCom"));
    }
    static float Needle() { return Wheel().arrow->rotation(); }
};

/// How long the game sat under the Claim's video before it ended, and whether by a kill rather than a quit.
struct ClaimEnd {
    float seconds;
    bool isKilled;
};

struct ClaimClosedUnder : Settlement, testing::WithParamInterface<ClaimEnd> {};

TEST_P(ClaimClosedUnder, PaysTheClaimForAWholeVideoAndElseWhatCollectPays) {
    const int prize = Win();
    Do("tap {}", CLAIM);
    ASSERT_TRUE(IsShown("ADVERT"));
    // Read under the video, while the wheel stands still, so it is the rate that the claim was
    // made at.
    const int rate = Wheel().curRewardRate();
    Do("wait {}", GetParam().seconds);
    if (GetParam().isKilled) Kill();
    const bool isWhole = GetParam().seconds >= 5;
    // A prize of 100 at rate 3 must give 300 after a whole video and 100 after a cut one: the
    // player gets no less than Collect would have paid.
    EXPECT_EQ(Restart("until GAME\nstate").back()["money"].AsInteger(), isWhole ? prize * rate : prize);
    // A second start on the same save finds the same sum, so the first one must have cleared the
    // pending claim when it paid it.
    EXPECT_EQ(Restart("until GAME\nstate").back()["money"].AsInteger(), isWhole ? prize * rate : prize) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(, ClaimClosedUnder, testing::Values(ClaimEnd{7, false}, ClaimEnd{3, false}, ClaimEnd{7, true}, ClaimEnd{3, true}),
                         [](const auto& info) {
                             // Gives names such as After7s and KilledAfter3s. A fraction of a
                             // second would put a dot in the name, which a test name may not hold.
                             return fmt::format("{}After{}s", info.param.isKilled ? "Killed" : "", info.param.seconds);
                         });

TEST_F(Settlement, TheWheelStopsAtTheTapAndALateVideoPaysWhatTheButtonShowedThen) {
    const int prize = Win();
    Watch(std::string(CLAIM), 2);
    const float stood = Needle();
    Do("wait 0.1");
    ASSERT_NE(Needle(), stood) << "a video cut short lets the wheel swing again";

    Do("tap {}", CLAIM); // While the video that follows it loads.
    // Angle, rate and button text are all taken right after the tap. The later checks compare with
    // them, as the wheel must not move while the video loads.
    const float tapped = Needle();
    const int rate = Wheel().curRewardRate();
    const std::string shown = Text(std::string(CLAIM) + "/txtMoney");
    EXPECT_EQ(Page(std::string(CLAIM)), OPENING);
    EXPECT_EQ(Text(std::string(CLAIM) + "/caption"), "Loading…");
    Do("until ADVERT 5");
    EXPECT_EQ(Needle(), tapped);
    Do("wait 5.5");
    Do("tap ADVERT/btnClose");
    Do("wait 2");
    EXPECT_EQ(Money(), prize * rate);
    // The HUD's money must read exactly as the button did at the tap, so the sum promised and the
    // sum paid agree in their formatting too.
    EXPECT_EQ(Text("GAME/comMoney"), shown);
}

TEST_F(Settlement, AVideoThatNeverComesLetsTheWheelSwingAgain) {
    const int prize = Win(R"({"adverts": "silent"})");
    // Page 1 is the button ready to be tapped, with the wheel swinging. It must come back once the
    // game gives up on the video.
    ASSERT_EQ(Page(std::string(CLAIM)), 1);
    Do("tap {}", CLAIM);
    const float tapped = Needle();
    Do("wait 10");
    EXPECT_EQ(Needle(), tapped);
    EXPECT_EQ(Page(std::string(CLAIM)), OPENING);

    // 10 seconds after the tap the game still waits and by 16 it has given up, so the time limit
    // has to lie between the two.
    Do("wait 6");
    EXPECT_EQ(Page(std::string(CLAIM)), 1);
    EXPECT_NE(Needle(), tapped);
    // The failed claim must not use up the prize: Collect still pays it, without the wheel's rate.
    Do("tap SETTLEMENT/btnGetMoney");
    EXPECT_EQ(Money(), prize);
}

struct OfferVideo : AdvertScenario, testing::WithParamInterface<PopupType> {
    /// What the offer pays in, and how much of it for each step of the wheel.
    std::pair<int, int> Holding(const std::string& offer) {
        // The first number is the current holding and the second the gain per step of the wheel.
        // Money pays GetMaxMoney a step, doping one item, and a property offer one level, or three
        // when its ctrlType page is 3.
        if (GetParam() == PopupType::Money) return {Money(), UI::Game::UILvUpItemBtn::GetMaxMoney()};
        if (GetParam() == PopupType::Doping) return {Pref("ace_props").IsNull() ? 0 : Pref("ace_props").AsInteger(), 1};
        // IsShown comes first because Page on a closed offer would be refused. After the offer
        // closes only the holding is right, so the step must be taken while it is open.
        return {TotalLevels(), IsShown(offer) && Page(offer, "ctrlType") == 3 ? 3 : 1};
    }

    /// Opens this kind of offer as the HUD's timer does, and returns its window; empty when none came.
    std::string OpenThisOffer() {
        Enter();
        // Set after the game has started and before the wait in which the offer comes up, so that
        // it decides the kind of that offer.
        GameManager::popupType = GetParam();
        Do("wait 56");
        return OpenOffer();
    }

    /// What the offer pays in, as a restart finds it.
    int HeldAtTheNextStart() {
        const auto answers = Restart("until GAME\nstate\npref ace_props\nlook GAME/comFitness/btnMoneyLv/txtLv\n"
                                     "look GAME/comFitness/btnMuscleLv1/txtLv\nlook GAME/comFitness/btnMuscleLv2/txtLv");
        // The answers are numbered by command, with 0 for the until. All three entries are built
        // whatever the parameter is, so each command has to succeed, and the three levels add up
        // to what TotalLevels counts.
        const std::map<PopupType, int> held{
            {PopupType::Money, static_cast<int>(answers[1]["money"].AsInteger())},
            {PopupType::Doping, answers[2]["value"].IsNull() ? 0 : static_cast<int>(answers[2]["value"].AsInteger())},
            {PopupType::Property, LevelIn(answers[3]) + LevelIn(answers[4]) + LevelIn(answers[5])},
        };
        return held.at(GetParam());
    }

    static int WheelRate(const std::string& offer) {
        return dynamic_cast<UI::Game::UIFinishCoinRateCom&>(playtest::WidgetAt(offer + "/coinRateCom")).curRewardRate();
    }
};

TEST_P(OfferVideo, PaysTheRateAtWhichTheWheelStood) {
    const std::string offer = OpenThisOffer();
    ASSERT_FALSE(offer.empty());
    const auto [before, step] = Holding(offer);

    Watch(offer + "/btnPay", 2);
    Do("wait 1.3");
    // The cut video has paid nothing and left the offer open, so it can be tapped a second time.
    ASSERT_EQ(Holding(offer).first, before);

    Do("tap {}/btnPay", offer);
    // Read straight after the tap, because this is the rate the reward is reckoned with. Holding
    // 0, at rate 3 and 500 a step, the player must end with 1500.
    const int rate = WheelRate(offer);
    Do("wait 5");
    Do("tap ADVERT/btnClose");
    Do("wait 5");
    EXPECT_FALSE(IsShown(offer));
    EXPECT_EQ(Holding(offer).first, before + rate * step);
}

TEST_P(OfferVideo, IsKeptWhenTheGameIsClosedUnderTheWholeVideo) {
    const std::string offer = OpenThisOffer();
    ASSERT_FALSE(offer.empty());
    const auto [before, step] = Holding(offer);
    Do("tap {}/btnPay", offer);
    ASSERT_TRUE(IsShown("ADVERT"));
    const int rate = WheelRate(offer);
    Do("wait 7");

    // The video was not closed, so the quit within this call, or the start after it, has to settle
    // the reward.
    EXPECT_EQ(HeldAtTheNextStart(), before + rate * step);
}

TEST_P(OfferVideo, IsKeptWhenTheGameIsKilledJustAfterTheVideo) {
    const std::string offer = OpenThisOffer();
    ASSERT_FALSE(offer.empty());
    const auto [before, step] = Holding(offer);
    Do("tap {}/btnPay", offer);
    const int rate = WheelRate(offer);
    Do("wait 6");
    Do("tap ADVERT/btnClose");
    // Long enough for the store's next write, and too short for the autosave.
    Do("wait 0.6");
    // Copies the files as they are now. The reward must already be among them, as no quit follows
    // that could save it.
    Kill();

    EXPECT_EQ(HeldAtTheNextStart(), before + rate * step);
}

INSTANTIATE_TEST_SUITE_P(, OfferVideo, testing::Values(PopupType::Property, PopupType::Money, PopupType::Doping),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

} // namespace
} // namespace pumvale
