#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "services/ServicesFixture.h"
#include "services/ads/ADTrader.h"
#include "services/ads/AdSceneName.h"
#include "services/analytics/AnalysticsUtil.h"
#include "services/sdk/AdEvent.h"
#include "services/sdk/RmtCfg.h"
#include "services/sdk/ServiceCfg.h"
#include "services/sdk/inactive/CloudInterfaces.h"
#include "services/sdk/inner/InternalEventManager.h"

namespace pumvale {
namespace {

using engine::Json;
using engine::Settings;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Optional;

using ServicesStart = ServicesFixture;

TEST_F(ServicesStart, EventsFromBeforeTheStartArriveInOrderAsTheyWereBuilt) {
    Settings::SetFloat("heart_time", 1.5f);
    AnalysticsUtil::CollectEvent("SOUND_ON", AnalysticsUtil::SDK_ANALYTICS);
    for (int level = 0; level < 10; ++level) AnalysticsUtil::PowerUp(2, level);
    Settings::SetFloat("heart_time", 9.5f);
    Start("", 0);
    AnalysticsUtil::CollectMixGameEnd(3, 12.25f, 9.5f, false); // The services are set up, but analytics has not started yet.
    test::RunSeconds(1);

    EXPECT_THAT(files.Recorded("SOUND_ON"), ElementsAre(Json::Members()));
    const std::vector<Json> powerUps = files.Recorded("powerup");
    ASSERT_EQ(powerUps.size(), 10);
    for (int level = 0; level < 10; ++level)
        EXPECT_EQ(powerUps[level].Dump(), fmt::format(R"({{"game_name":1,"power_type":2,"power_lv":{},"heart_time":1.5}})", level));
    EXPECT_EQ(files.Recorded("game_end").at(0).Dump(),
              R"({"game_name":1,"game_stage":3,"game_time":12.25,"fail":1,"net_state":2,"heart_time":9.5})");
}

TEST_F(ServicesStart, BadParametersAreMarkedAndIgnoredEventsLeftOut) {
    Start();
    ThirdSDK& sdk = ThirdSDK::inst();
    sdk.SetIgnoreEvent("quiet,odd");
    sdk.SendAnalyticsEvent("quiet");
    sdk.SendFirebaseAnalyticsEvent("odd", Json::Members{{"nothing", nullptr}, {"count", 2u}});

    EXPECT_THAT(files.Recorded("quiet"), IsEmpty());
    EXPECT_EQ(files.Recorded("odd").at(0).Dump(), R"({"nothing":"is null value","is_error_type":"nothing","count":2})");
}

TEST_F(ServicesStart, WithoutAnalyticsTheAdvertsStillStartAndTheSwitchesKeepTheirDefaults) {
    AnalysticsUtil::FirstScene();
    Start(R"("analytics": "fail", "remoteConfig": {"popup_free": true})", 3);

    EXPECT_TRUE(ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_5MIN_AUTOTAP));
    EXPECT_FALSE(RmtCfg::inst().RmtOpenFreePopupWindow());
    EXPECT_THAT(files.EventsOf("analytics"), IsEmpty());
}

TEST_F(ServicesStart, ThePlatformsOwnRemoteValueWins) {
    Start(R"("remoteConfig": {"popup_free": true, "and_popup_free": false, "Insufficient_Power": "true", "count": 7, "odd": "x"})", 0);
    const RmtCfg& remote = RmtCfg::inst();
    EXPECT_FALSE(remote.RmtOpenPowerWarningWindow());
    test::RunSeconds(1);

    EXPECT_FALSE(remote.RmtOpenFreePopupWindow());
    EXPECT_TRUE(remote.RmtOpenPowerWarningWindow());
    EXPECT_EQ(remote.FetchRmtValue<std::int64_t>("count"), 7);
    EXPECT_FALSE(remote.FetchRmtValue<bool>("odd"));
    EXPECT_FALSE(remote.FetchRmtValue<bool>("unknown"));
    EXPECT_EQ(remote.FetchRmtValue<std::string>(RmtCfgKey::AD_CFG), RmtCfgDef::ReadAdDefaultCfg());
}

TEST_F(ServicesStart, RevenueIsReportedInLumpsAndCarriesOverFromTheLastRun) {
    Settings::SetFloat("quonbrix_threshold_index", 0.004f);
    Settings::SetFloat("quonbrix_total_accumulate_paid", 1);
    Start(R"("adverts": "silent")");
    const auto pay = [] {
        ThirdInnerSdk::InternalEventManager::inst().CollectAdData({.strEvent = "ad_paid", .paidType = 1, .paidValue = 0.004});
    };

    pay();
    EXPECT_THAT(files.Recorded("Total_Ads_Revenue_001"), IsEmpty());
    EXPECT_FLOAT_EQ(Settings::GetFloat("quonbrix_threshold_index"), 0.008f);
    pay();
    EXPECT_NEAR(files.Recorded("Total_Ads_Revenue_001").at(0)["value"].AsNumber(), 0.012, 1e-6);
    EXPECT_EQ(Settings::GetFloat("quonbrix_threshold_index"), 0);
    EXPECT_FLOAT_EQ(Settings::GetFloat("quonbrix_total_accumulate_paid"), 1.008f);
    EXPECT_EQ(files.Recorded("ad_paid").at(0).Dump(), R"({"source":"","unit":"","paidType":1,"paidValue":0.004})");
}

TEST_F(ServicesStart, StoredValuesThatDoNotParseCountAsAbsent) {
    Settings::SetString("quonbrix_google_install", R"({"utm_source": )");
    Settings::SetString("quonbrix_installation_utc", "yesterday");
    Start(R"("referrer": {"utm_source": "shop"})");

    EXPECT_EQ(Settings::GetString("quonbrix_google_install"), R"({"utm_campaign":"","utm_content":"","utm_source":"shop"})");
    EXPECT_TRUE(ThirdSDK::inst().is1stInstall());
    EXPECT_EQ(Settings::GetString("quonbrix_installation_utc"), std::to_string(ThirdSDK::inst().utcInstallTime()));
}

TEST_F(ServicesStart, TheAttributionSecretsReachNeitherTheLogNorTheJournal) {
    std::string written;
    const int listener = engine::Log::AddListener([&](engine::LogLevel, std::string_view line) { written += line; });
    Start();
    engine::Log::RemoveListener(listener);
    written += engine::ReadFile(files.folder / "analytics.jsonl");

    ASSERT_THAT(files.EventsOf("attribution"), ElementsAre("start"));
    const ServiceCfg cfg = ServiceCfg::Load();
    for (const std::string& secret : {cfg.attributionKey, cfg.attributionSecret}) EXPECT_THAT(written, Not(testing::HasSubstr(secret)));
}

TEST_F(ServicesStart, CloudCallsFailOnTheMainThreadsNextTurn) {
    Start();
    std::optional<ThirdSdk::FirebaseStorageDeleteDataResult> result;
    ThirdSDK::inst().CreateFirebaseStorageInterface()->DeleteData("a", {ThirdInit::inst(), [&](const auto& answer) { result = answer; }});
    EXPECT_FALSE(result);
    test::RunSeconds(0.1f);
    EXPECT_THAT(result, Optional(Field(&ThirdSdk::CloudResult::errCode, -1)));
}

struct Install {
    std::string name, setup;
    std::map<std::string, std::string> saved;
    bool isAttributed = false, sendsAppEvents = false;
    /// The one event that tells where it came from, if any.
    std::string origin;
};

const Install INSTALLS[] = {
    {.name = "Ordinary", .isAttributed = true},
    {.name = "DeepLink", .setup = R"("deepLink": "gym://spring")", .sendsAppEvents = true, .origin = "from_ad spring"},
    {.name = "SocialCampaign", .setup = R"("referrer": {"utm_campaign": "ig4a"})", .sendsAppEvents = true},
    {.name = "CrossPromotion", .setup = R"("referrer": {"utm_source": "quonbrix", "utm_campaign": "c"})", .origin = "from_quonbrix c"},
    {.name = "DeepLinkOfAnEarlierRun", .saved = {{"quonbrix_fb_link_cache", "gym://spring"}}, .sendsAppEvents = true},
    {.name = "CampaignOfAnEarlierRun", .saved = {{"quonbrix_google_install", R"({"utm_campaign":"fb4a"})"}}, .sendsAppEvents = true},
    {.name = "OrdinaryInAnEarlierRun",
     .setup = R"("deepLink": "gym://late", "referrer": {"utm_campaign": "fb4a"})",
     .saved = {{"quonbrix_fb_link_cache", ""}, {"quonbrix_google_install", "{}"}},
     .isAttributed = true},
};

struct AttributionGate : ServicesFixture, testing::WithParamInterface<Install> {};

TEST_P(AttributionGate, DecidesWhoHearsOfThePlayer) {
    const Install& install = GetParam();
    for (const auto& [key, value] : install.saved) Settings::SetString(key, value);
    AnalysticsUtil::CollectEvent("early", AnalysticsUtil::SDK_ATTRIBUTION);
    Start(install.setup);
    ThirdSDK::inst().SendFacebookAnalyticsEvent("late", Json::Members{{"level", 3}});

    EXPECT_EQ(files.EventsOf("attribution"),
              install.isAttributed ? (std::vector<std::string>{"start", "early"}) : std::vector<std::string>());
    EXPECT_EQ(files.Recorded("late", "app_events"), std::vector<Json>(install.sendsAppEvents, Json::Members{{"level", "3"}}));
    std::string origin;
    for (const std::string event : {"from_ad", "from_quonbrix"})
        for (const Json& params : files.Recorded(event)) origin += event + " " + params["source"].AsString();
    EXPECT_EQ(origin, install.origin);
}

INSTANTIATE_TEST_SUITE_P(, AttributionGate, testing::ValuesIn(INSTALLS), [](const auto& info) { return info.param.name; });

using ServicesThreads = ServicesFixture;

TEST_F(ServicesThreads, AnswersFromOtherThreadsAreHeardOnTheMainOne) {
    engine::Application::runsInRealTime = true;
    std::vector<int> heard;
    for (const int number : {57, 52, 53, 28, 41, 14})
        ThirdSDK::inst().AddListener(THIRD_EVENT_TYPE{number}, {ThirdInit::inst(), [&, number, main = std::this_thread::get_id()] {
                                                                    EXPECT_EQ(std::this_thread::get_id(), main);
                                                                    heard.push_back(number);
                                                                }});
    Start(R"("remoteConfig": {"popup_free": true})", 0);

    // The game goes on sending and reading all the while.
    std::size_t sent = 0;
    const auto isUp = [&] { return heard.size() == 6 && ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_CASH); };
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         !(RmtCfg::inst().RmtOpenFreePopupWindow() && isUp()) && std::chrono::steady_clock::now() < deadline; ++sent) {
        AnalysticsUtil::FirstTap();
        test::RunFrames(1);
    }
    test::RunSeconds(1);

    ASSERT_THAT(heard, testing::UnorderedElementsAre(57, 52, 53, 28, 41, 14));
    EXPECT_EQ(heard.front(), 57);
    EXPECT_EQ(files.Recorded("firsttap").size(), sent);
    EXPECT_THAT(files.EventsOf("attribution"), Contains("start"));
}

} // namespace
} // namespace pumvale
