/*
 * Checks the advert layer against a network that answers when told to. A test describes units,
 * groups and placements, calls `Deploy`, and then drives `trader` by loading and showing.
 * `FakeNetwork` notes each request and holds its callback until `Fill` or `Refuse` answers it.
 * Work meant for the main thread gathers in a queue that runs in `Pump`, and time moves only
 * through `ADUtil::OnUpdate`. Both are in the test's hands, so the order of events is exact and
 * nothing has to wait.
 */
#include "engine/app/Application.h"
#include "engine/base/DataError.h"
#include "engine/base/Json.h"
#include "platform/AdvertService.h"
#include "platform/Services.h"
#include "services/ads/ADTrader.h"
#include "services/ads/AdLabor.h"
#include "services/ads/layer/ADUtil.h"
#include "services/ads/layer/AdMonitor.h"
#include "services/sdk/AdEvent.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <deque>

namespace pumvale {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays an advert by hand. The test calls `earnReward` and the closing callbacks itself, in the
// order it wants to examine, and clears `isShowable` to make a loaded advert expire.
struct FakeAdvert final : platform::FullScreenAdvert {
    bool isShowable = true;
    engine::Action earnReward;

    bool canShow() const override { return isShowable; }
    // Keeps the reward callback without calling it: showing alone must not earn anything, and
    // `earnReward` is empty until then.
    void Show(engine::Action onRewardEarned) override { earnReward = std::move(onRewardEarned); }
};

struct FakeBanner final : platform::Banner {
    void Load(const platform::AdvertRequest&) override {}
    void SetVisible(bool) override {}
};

/// A network that answers only when the test tells it to.
struct FakeNetwork final : platform::AdvertService {
    // Holds the order of requests, banners included, until `TakeRequests` empties it.
    std::vector<std::string> requested;
    // Open loads by unit id. An entry leaves the map when it is answered, so what remains is still
    // hanging.
    std::map<std::string, Loaded> waiting;

    void SetTestDevices(const std::vector<std::string>&) override {}
    void RaiseEventsOnMainThread() override {}
    void Start(std::function<void()>) override {}

    void Load(platform::AdvertFormat, const std::string& unitId, const platform::AdvertRequest&, Loaded loaded) override {
        requested.push_back(unitId);
        waiting[unitId] = std::move(loaded);
    }

    std::unique_ptr<platform::Banner> CreateBanner(const std::string& unitId) override {
        // A banner is noted as a request but gets no entry in `waiting`, so `Fill` and `Refuse`
        // cannot answer it.
        requested.push_back(unitId);
        return std::make_unique<FakeBanner>();
    }
};

class AdLayer : public testing::Test {
protected:
    AdLayer() {
        // The network has to be in place before the layer is set up and before a test loads
        // something through it.
        platform::services().adverts = network;
        // Main-thread work is queued rather than run, which lets a test look at the state before
        // and after it. The callback uses `this`, so it belongs to this fixture alone.
        ADUtil::Init(ADExternalHandleDef::calleeMainThread::Unowned([this](engine::Action action) { _queue.push_back(std::move(action)); }),
                     {}, {});
        ADUtil::calleeADDataCollect = ADExternalHandleDef::calleeCollectAD::Unowned([this](const AdEvent& e) { events.push_back(e); });
        // The clock of each test starts at 1 second; the times in the tests are absolute values on
        // it.
        ADUtil::OnUpdate(1);
    }

    /// Its id at the network is its code, unless `more` says otherwise.
    void Unit(const std::string& code, const char* format = "Reward.Video", const Json::Members& more = {}) {
        Json unit = Json::Members{{"code", code}, {"unit", code}, {"format", format}, {"platform", "admob"}};
        // Runs after the defaults are in place, so a given "unit" or "platform" replaces the one
        // above.
        for (const auto& [name, value] : more) unit.Set(name, value);
        _units.push_back(unit);
    }

    /// A group, and a placement of the same name that has only that group.
    void Placement(const std::string& code, const std::vector<std::string>& units, int cooldown = 0) {
        Json::Array briefs;
        for (const std::string& unit : units) briefs.push_back(Json::Members{{"unit", unit}});
        _groups.push_back(Json::Members{{"code", code}, {"units", briefs}, {"cooldown", cooldown}});
        scenes.push_back(Json::Members{{"code", code}, {"groups", Json::Array{Json::Members{{"group", code}}}}});
    }

    void Single(const std::string& code, const char* format = "Reward.Video", const Json::Members& more = {}) {
        Unit(code, format, more);
        Placement(code, {code});
    }

    // Sends the configuration as text, so it passes through the trader's own parsing. Units and
    // placements added after this call have no effect until the next one.
    void Deploy() { trader.Deploy(Json(Json::Members{{"units", _units}, {"groups", _groups}, {"scenes", scenes}}).Dump()); }

    void Pump() {
        // Removes an action only after it has run. Actions that it adds land at the back and run
        // in the same call, and adding to the back of a deque leaves the reference to the running
        // one valid.
        for (; !_queue.empty(); _queue.pop_front()) _queue.front()();
    }

    std::shared_ptr<FakeAdvert> Fill(const std::string& unit) {
        auto advert = std::make_shared<FakeAdvert>();
        // The unit must have an open load. Its entry is taken out before the callback runs, so a
        // new load of the same unit made from inside it is kept.
        network->waiting.extract(unit).mapped()(advert, "");
        Pump();
        return advert;
    }

    void Refuse(const std::string& unit) {
        // A null advert with a reason is how the network reports a failed load.
        network->waiting.extract(unit).mapped()(nullptr, "no fill");
        Pump();
    }

    void ShowVideo(std::string_view placement) {
        trader.Show(placement, ADExternalHandleDef::calleeBool2Void::Unowned([this](bool isRwd) { answers.push_back(isRwd); }));
    }

    // Hands the list over and leaves it empty, so each check sees just the requests since the one
    // before.
    std::vector<std::string> TakeRequests() { return std::exchange(network->requested, {}); }

    ADTrader& trader = ADTrader::inst();
    std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
    Json::Array scenes;
    std::vector<AdEvent> events;
    std::vector<bool> answers;

private:
    Json::Array _units, _groups;
    std::deque<engine::Action> _queue;
};

TEST_F(AdLayer, AGroupFailsOverAndLeavesAFailedUnitAloneForAWhile) {
    Unit("a", "reward.video", {{"reqcd", 30}});
    Unit("foreign", "reward.video", {{"platform", "HUAWEI"}});
    Unit("b", "reward.video", {{"reqcd", 5}});
    // The second unit belongs to another platform and the third is not defined; both must be
    // passed over on the way to "b".
    Placement("p", {"a", "foreign", "missing", "b"});
    Deploy();

    trader.Load("p");
    Refuse("a");
    trader.Load("p");
    EXPECT_THAT(TakeRequests(), ElementsAre("a", "b"));

    Refuse("b");
    // Both units were refused at time 1, so "a" rests until 31 and "b" until 6. At 3 nothing is
    // asked for. At 10 only "b" is free, and it is refused again. At 40 both are free and "a"
    // comes first.
    for (const auto& [now, expected] : {std::pair{3, ""}, {10, "b"}, {40, "a"}}) {
        ADUtil::OnUpdate(now);
        trader.Load("p");
        EXPECT_EQ(fmt::format("{}", fmt::join(TakeRequests(), ",")), expected) << "at " << now;
        if (now == 10) Refuse("b");
    }
    Fill("a");
    EXPECT_TRUE(trader.IsAvaiable("p"));
}

TEST_F(AdLayer, AWatchedVideoReportsItsRewardAndItsEvents) {
    Single("v");
    Deploy();
    trader.Load("v");
    // The load began at 1 and is answered at 3.5, which is the 2.5 seconds expected in the loaded
    // event.
    ADUtil::OnUpdate(3.5);
    const auto advert = Fill("v");

    ShowVideo("v");
    ShowVideo("v"); // Answered at once, without costing the first its callback.
    advert->onShown();
    advert->onPaid({1, 2500});
    advert->earnReward();
    advert->onClosed();
    Pump();

    // The false belongs to the second call, which was turned down at once. The first call gets its
    // true after the video closes.
    EXPECT_THAT(answers, ElementsAre(false, true));
    const auto named = [](const char* name) { return testing::Field(&AdEvent::strEvent, name); };
    ASSERT_THAT(events, ElementsAre(named("ad_request"), named("ad_loaded"), named("ad_showed"), named("ad_paid"), named("ad_close")));
    EXPECT_EQ(events[1].loadSec, 2.5);
    // The network counts in millionths: 2500 of them are 0.0025.
    EXPECT_EQ(events[3].paidValue, 0.0025);
    EXPECT_EQ(events[3].scene, "v");
    EXPECT_EQ(events[3].source, "admob");
}

TEST_F(AdLayer, EveryShowEndsInExactlyOneCallback) {
    Single("video");
    Single("break", "interstitial");
    Deploy();
    int closes = 0;
    const auto showBoth = [&] {
        ShowVideo("video");
        trader.Show("break", engine::Action::Unowned([&] { ++closes; }));
    };
    // An ending without a function sends no event from the network. There the advert can no longer
    // be shown, and the callback has to come from the call to show it.
    const std::map<std::string, std::function<void(FakeAdvert&)>> endings{
        {"closed early", [](FakeAdvert& advert) { advert.onClosed(); }},
        {"failed to show", [](FakeAdvert& advert) { advert.onFailedToShow("broken"); }},
        {"expired", nullptr},
    };

    // Nothing has been loaded yet, and the placement below does not exist. Each call must be
    // answered even so, without a `Pump`.
    showBoth();
    ShowVideo("no such placement");
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false, false));
    EXPECT_EQ(std::exchange(closes, 0), 1);

    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        trader.Load("video");
        trader.Load("break");
        const std::array adverts{Fill("video"), Fill("break")};
        for (const auto& advert : adverts) advert->isShowable = end != nullptr;
        showBoth();
        for (const auto& advert : adverts)
            if (end) end(*advert);
        Pump();

        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false));
        EXPECT_EQ(std::exchange(closes, 0), 1);
        // The counts of adverts on screen must return to 0 after each ending, also when nothing
        // was really shown.
        EXPECT_EQ(AdMonitor::VideoShowingCnt, 0);
        EXPECT_EQ(AdMonitor::InterstitialShowingCnt, 0);
    }
}

TEST_F(AdLayer, AVideoTellsOnceThatItHasEarnedItsRewardAndNoLaterThanItsClose) {
    Single("v");
    Deploy();
    std::vector<std::string> heard;
    // Loads, fills and shows one video, and hands the advert back so that the caller decides how
    // it ends.
    const auto show = [&] {
        trader.Load("v");
        auto advert = Fill("v");
        AdLabor::ShowVideo(
            "v", ADExternalHandleDef::calleeBool2Void::Unowned([&](bool isRwd) { heard.emplace_back(isRwd ? "paid" : "unpaid"); }),
            engine::Action::Unowned([&] { heard.emplace_back("earned"); }));
        return advert;
    };

    ADUtil::calleeVideoRewardEarned = &AdLabor::OnVideoRewardEarned;
    auto advert = show();
    // The word arrives before a `Pump`, while the video is still open. The repeated call below
    // must not add a second "earned".
    advert->earnReward();
    EXPECT_THAT(heard, ElementsAre("earned")) << "while the video still shows";
    advert->earnReward();
    advert->onClosed();
    Pump();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("earned", "paid"));

    // A close without a reward brings the final answer alone, with no "earned" before it.
    show()->onClosed();
    Pump();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("unpaid"));

    ADUtil::calleeVideoRewardEarned = nullptr; // A layer that keeps the word to itself: the close still brings it, first.
    advert = show();
    advert->earnReward();
    advert->onClosed();
    Pump();
    EXPECT_THAT(heard, ElementsAre("earned", "paid"));
}

TEST_F(AdLayer, AGroupReloadsWhenAnotherUsesUpTheirSharedUnit) {
    Single("shared");
    Placement("other", {"shared"});
    Deploy();
    trader.Load("shared");
    // Both groups want the same unit, but one request serves them.
    trader.Load("other");
    const auto advert = Fill("shared");

    ShowVideo("shared");
    advert->onClosed();
    Pump();
    EXPECT_THAT(answers, ElementsAre(false));
    // The second request came without a new call to `Load`: the unit was used up by one group, and
    // the layer asked for it again.
    EXPECT_THAT(TakeRequests(), ElementsAre("shared", "shared"));
}

TEST_F(AdLayer, GroupsOfOneCooldownShareItAndFirstWaitTwiceAsLong) {
    for (const char* code : {"a", "b"}) {
        Unit(code);
        Placement(code, {code}, 40);
    }
    Deploy();
    for (const char* code : {"a", "b"}) {
        trader.Load(code);
        Fill(code);
    }
    // Asks about "b", which is filled but not shown in this test, so only the waiting time decides
    // the answer.
    const auto readyAt = [&](double now) {
        ADUtil::OnUpdate(now);
        return trader.IsAvaiable("b");
    };

    // The first wait is twice the cooldown of 40 and ends at 80. Showing "a" at 80 then holds "b"
    // back until 120, because groups with an equal cooldown share it.
    EXPECT_FALSE(readyAt(79));
    EXPECT_TRUE(readyAt(80));
    ShowVideo("a");
    EXPECT_FALSE(readyAt(119));
    EXPECT_TRUE(readyAt(120));
    // Counts as a show at 120, so the 40 seconds start again and are not over at 159.
    AdMonitor::SetGlobalGroupShowSec(AdMonitor::NOW);
    EXPECT_FALSE(readyAt(159));
}

TEST_F(AdLayer, SixLoadAtOnceAndTheRestFollowByWeightThenByArrival) {
    constexpr int COUNT = 40; // Enough for an unstable sort to show.
    // Units 9, 19, 29 and 39 weigh 5 and the others 1.
    for (int i = 0; i < COUNT; ++i) Single(std::to_string(i), "interstitial", {{"weight", i % 10 == 9 ? 5 : 1}});
    Deploy();
    for (int i = 0; i < COUNT; ++i) trader.Load(std::to_string(i));
    // The first six find free places as they arrive, so weight plays no part for them yet.
    EXPECT_THAT(TakeRequests(), ElementsAre("0", "1", "2", "3", "4", "5"));

    while (!network->waiting.empty()) Fill(std::string(network->waiting.begin()->first));
    // The four heavy units overtake the queue. The other 30 follow in the order of their arrival,
    // which gives the 34 requests left after the first six.
    std::vector<std::string> expected{"9", "19", "29", "39"};
    for (int i = 6; i < COUNT; ++i)
        if (i % 10 != 9) expected.push_back(std::to_string(i));
    EXPECT_EQ(TakeRequests(), expected);
}

TEST_F(AdLayer, TheQueueWidensWhileLoadsHangAndNarrowsAgain) {
    for (int i = 0; i < 8; ++i) Single(std::to_string(i));
    Deploy();
    for (int i = 0; i < 7; ++i) trader.Load(std::to_string(i));
    TakeRequests();

    // The six open loads have now hung for 61 seconds, which makes room for one more: "6" goes
    // out, and "7" has to wait.
    ADUtil::OnUpdate(62);
    trader.Load("7");
    EXPECT_THAT(TakeRequests(), ElementsAre("6"));
    // With one load answered, six are open again and the extra place is gone, so "7" still waits.
    // The next answer leaves five open and lets it through.
    Fill("0");
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Fill("1");
    EXPECT_THAT(TakeRequests(), ElementsAre("7"));
}

TEST_F(AdLayer, BannersThatWillNeverAnswerGiveTheirPlaceBack) {
    Single("banner", "banner", {{"unit", "first;second"}});
    Single("nameless", "banner", {{"unit", ""}});
    Single("video");
    Deploy();

    // Ten rounds are more than the six places. If a closed banner kept its place, the video after
    // the loop could not be requested.
    for (int i = 0; i < 10; ++i) {
        trader.Load("banner");
        trader.Load("nameless");
        Pump();
        ADUtil::CloseAllBanner();
        Pump();
        // Of the two ids in the banner's unit only the first is asked for, and the nameless banner
        // makes no request.
        ASSERT_THAT(TakeRequests(), ElementsAre("first")) << "round " << i;
    }
    trader.Load("video");
    EXPECT_THAT(TakeRequests(), ElementsAre("video"));
}

TEST_F(AdLayer, APlacementFollowsItsCountryVariantAndStopsAtADailyCap) {
    // The country is the BR in this locale, so the placement uses the groups of that variant and
    // not its own "home".
    engine::Application::locale = "pt_BR";
    for (const char* code : {"home", "capped", "spare"}) Single(code);
    scenes.push_back(Json::Parse(R"({"code": "p", "groups": [{"group": "home"}], "countries": [
        {"code": "US", "groups": []},
        {"code": "BR", "groups": [{"group": "missing"}, {"group": "capped", "policy": 2, "weight": 3}, {"group": "spare"}]}]})"));
    Deploy();

    trader.Load("p");
    // The undefined group is passed over. "capped" is requested and ends the search, so "spare"
    // behind it gets no request.
    EXPECT_THAT(TakeRequests(), ElementsAre("capped"));
}

TEST_F(AdLayer, ABrokenConfigurationLeavesNothingReady) {
    // The text breaks off inside a list, so it cannot be parsed at all. The second case parses
    // well but defines the same unit code twice, and it too must throw and leave the placement
    // unavailable.
    EXPECT_THROW(trader.Deploy("{\"scenes\": ["), engine::DataError);
    Single("twice");
    Unit("twice");
    EXPECT_THROW(Deploy(), engine::DataError);
    EXPECT_FALSE(trader.IsAvaiable("twice"));
}

} // namespace
} // namespace pumvale
