#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/storage/TempFolder.h"
#include "platform/local/Courier.h"
#include "platform/local/Journal.h"
#include "platform/local/Setup.h"
#include "support/Frames.h"
#include "support/ServiceFiles.h"

#include <gmock/gmock.h>

#include <future>

namespace platform {
namespace {

TEST(ServiceSetup, WhatIsNotUnderstoodIsWarnedOfAndKeepsItsDefault) {
    const engine::TempFolder folder;
    int warnings = 0;
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, auto) { warnings += level == engine::LogLevel::Warning; });
    const auto read = [&](const char* json) {
        // Starts the count afresh, so that `warnings` covers just the latest read.
        warnings = 0;
        test::ServiceFiles{folder.path()}.WriteSetup(json);
        return platform::Setup::Read(folder.path());
    };

    const auto setup = read(R"({"consent": "maybe", "adverts": 2, "analytics": "fail", "deepLink": 5, "referrer": {"utm_source": 1},
                                "remoteConfig": {"a": true, "b": "text"}})");
    // The four are consent, adverts, deepLink and utm_source. "fail" is a known value for
    // analytics, and the true in remoteConfig is taken as the text "true".
    EXPECT_EQ(warnings, 4);
    EXPECT_EQ(setup.consent, platform::Setup::Consent::required);
    EXPECT_EQ(setup.adverts, platform::Setup::Adverts::fill);
    EXPECT_EQ(setup.analytics, platform::Setup::Analytics::fail);
    EXPECT_EQ(setup.remoteConfig, (platform::Setup::Texts{{"a", "true"}, {"b", "text"}}));

    // Text that breaks off, or that is not an object, costs one warning and leaves the defaults.
    for (const char* json : {"{\"adverts\": ", "[]"}) {
        EXPECT_EQ(read(json).adverts, platform::Setup::Adverts::fill);
        EXPECT_EQ(warnings, 1) << json;
    }
    // The listener refers to the local `warnings`, so it has to go before that does.
    engine::Log::RemoveListener(listener);
}

TEST(Journal, StaysBelowItsLimitByDroppingItsOldestWholeLines) {
    const engine::TempFolder folder;
    Journal journal(folder.path());
    constexpr int COUNT = 150;
    for (int i = 0; i < COUNT; ++i) {
        // Each line is over 70,000 bytes, so 150 of them come to more than ten million.
        journal.Record("analytics", "big", {{"index", i}, {"filler", std::string(70'000, 'x')}});
        ASSERT_LT(file_size(folder.path() / "analytics.jsonl"), Journal::MAX_BYTES);
    }

    const auto kept = test::ServiceFiles{folder.path()}.Recorded("big");
    ASSERT_GT(kept.size(), 30);
    // Holds only if the kept lines have no gap: with 40 left, the first must be number 110.
    EXPECT_EQ(kept.front()["index"], COUNT - kept.size());
    EXPECT_EQ(kept.back()["index"], COUNT - 1);
}

TEST(CourierThreads, AnswersOnItsOwnThreadUntilItIsStopped) {
    Courier courier(true);
    std::promise<std::thread::id> answeredOn;
    std::thread::id followedUpOn;
    courier.Answer([&] {
        // Queued before the promise is fulfilled, so that the follow-up is sure to be waiting when
        // the main thread runs its frame.
        courier.RunOnMainThread([&] { followedUpOn = std::this_thread::get_id(); });
        answeredOn.set_value(std::this_thread::get_id());
    });
    EXPECT_NE(answeredOn.get_future().get(), std::this_thread::get_id());
    test::RunFrames(1);
    EXPECT_EQ(followedUpOn, std::this_thread::get_id());

    // Still queued when the courier stops, so it must be dropped, like the answer asked for
    // afterwards.
    courier.RunOnMainThread([] { FAIL(); });
    courier.Stop();
    courier.Answer([] { FAIL(); });
    test::RunFrames(1);
}

} // namespace
} // namespace platform
