/*
 * Checks the playtest program from outside: what it answers to a script, what --set accepts, and
 * that a seed fixes the outcome. Each run is a new process whose answers come back as one JSON
 * value per line.
 */
#include "scenarios/Scenario.h"

namespace playtest {
namespace {

using engine::Json;
using test::PlaytestRun;
using test::RunPlaytest;
using testing::HasSubstr;

TEST(Playtest, AnswersEachCommandAndEndsAScriptAtTheFirstRefusal) {
    const PlaytestRun run = RunPlaytest({}, "# a comment\n\nwait 0.5 # another\npause\nwait 1\ntap NOWHERE/btn\nwait 1\n");

    EXPECT_EQ(run.status, 1);
    // The comment and the blank line get no answer. The first wait, the pause, the second wait and
    // the refused tap make four, and the wait after the refusal is not carried out.
    ASSERT_EQ(run.answers.size(), 4u);
    EXPECT_EQ(run.answers[0].Dump(), R"({"ok":true,"t":0.5,"errors":0})");
    EXPECT_NEAR(run.answers[2]["t"].AsNumber(), 1.5, 0.02) << "paused time counts";
    EXPECT_EQ(run.answers[3]["ok"], Json(false));
    EXPECT_THAT(run.answers[3]["error"].AsString(), HasSubstr("NOWHERE"));
}

TEST(Playtest, SetStoresEachTypeAndRefusesWhatIsNoValue) {
    const PlaytestRun run = RunPlaytest({"--set", "a=3", "--set", "b=0.5", "--set", "c=\"x=1\""}, "pref a\npref b\npref c\npref d\n");

    EXPECT_EQ(run.status, 0);
    Json values;
    for (const Json& answer : run.answers) values.Append(answer["value"]);
    EXPECT_EQ(values.Dump(), R"([3,0.5,"x=1",null])");
    // In turn: no equals sign, a bare word without quotes, an array, and a number beyond 32 bits.
    // The empty script leaves the assignment as the only thing that can fail.
    for (const char* assignment : {"a", "a=word", "a=[1]", "a=99999999999"})
        EXPECT_EQ(RunPlaytest({"--set", assignment}, "").status, 1) << assignment;
}

TEST(Playtest, TheSameSeedGivesTheSameAnswers) {
    const auto play = [](const char* seed) {
        const PlaytestRun run =
            RunPlaytest({"--gym", "--seed", seed, "--set", "consent_answer=1"}, "until GYM_HUD\nwait 20\nfind Animator\nstate\n");
        EXPECT_EQ(run.status, 0) << run.log;
        // Comparing the dumped text covers every field of every answer, the times included, and
        // their order.
        return Json(run.answers).Dump();
    };
    EXPECT_EQ(play("7"), play("7"));
}

} // namespace
} // namespace playtest
