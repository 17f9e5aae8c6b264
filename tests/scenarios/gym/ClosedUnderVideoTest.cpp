/*
 * Plays the gym up to a reward video, ends the game while the video is still on screen, and reads
 * from the next start whether the reward was kept. Each entry of the case table names a way to a
 * video, how long it is watched, and a query with a check for its answer. The single test body
 * joins them: the opener prepares the save, starts the gym and returns a button, `SitThrough` taps
 * it, and `Restart` asks the query. The reward must be there after a whole video and absent after
 * one cut short.
 */
#include "engine/storage/Settings.h"
#include "foundation/ui/WindowManager.h"
#include "management/desks/BillboardSit.h"
#include "scenarios/gym/GymScenario.h"
#include "services/ads/offers/ADItemBox.h"
#include "ui/WindowId.h"
#include "ui/gym/GameFrameWindow.h"

namespace pumvale {
namespace {

using engine::Json;

/// The gym closed under one of its videos. Each way to a video opens its window, and returns the button that shows it.
struct GymVideo : GymScenario {
    using GymScenario::CLEANER;

    /// Taps the button until it shows its video, and sits through so much of that.
    void SitThrough(const std::string& button, float seconds) {
        // The seconds count from the moment the advert is seen, not from the first tap. After 20
        // tries, half a second apart, the test fails, but `FAIL` leaves only this function, so the
        // caller still goes on to its restart.
        for (int tries = 0; tries < 20; ++tries) {
            Do("tap {}", button);
            if (IsShown("ADVERT")) return (void)Do("wait {}", seconds);
            Do("wait 0.5");
        }
        FAIL() << button << " shows no video";
    }

    void Await(std::string_view window) {
        Do("until {}", window);
        Do("wait 0.6");
    }

    std::string HireTheCleaner() {
        // `Own` only changes the record in memory, and `Start` writes it, so the order of these
        // two matters.
        Own({103, 102});
        Start();
        player.StepOnto(Pad(CLEANER).position()); // Its window stops the walk.
        Await("STAFF_UNLOCK");
        // None of the one video asked for has been watched yet, so a single whole video is enough
        // to unlock the cleaner.
        EXPECT_EQ(Do("look STAFF_UNLOCK/btnGetStaffMultAd/txtProgress")["text"], Json("0/1"));
        return "STAFF_UNLOCK/btnGetStaffMultAd";
    }

    std::string TakeTheSuitcase() {
        Start();
        // Read before the video, because the check after the restart compares the player's whole
        // money with it. That works only while the player holds nothing else.
        promised = gym().FetchCurMoneyCnt();
        player.WalkTo(The<SuitcaseSit>().transform().position());
        Await("SUIT_CASE");
        return "SUIT_CASE/btnGetMoney";
    }

    std::string FillTheTowelBox() {
        Own({TOWEL_STAND});
        // The place in the list is the hub's number: hubs 0 to 2 are empty and hub 3 holds five
        // items.
        SaveItems({0, 0, 0, 5});
        engine::Settings::SetInt("carry_towel", 1);
        Start();
        player.WalkTo(The<ADItemBox>().object().position());
        Await("ITEM_BOX");
        return "ITEM_BOX/btnGetStaff";
    }

    std::string BuildAGrade() {
        Start();
        // The build button is brought up directly for machine 101, so no walk to the machine is
        // needed.
        GameFrameWindow::Inst()->ShowOpenBuildBtn(Machine(101));
        Do("wait 0.5");
        Do("tap GYM_HUD/btnOpenBuild");
        Await("BUILD_RIDES");
        return "BUILD_RIDES/compBuildLV/comBuildAD/btnBuild";
    }

    std::string TrainTheCleaner() {
        Own({CLEANER});
        Start();
        WindowManager::Open(WindowId::HR);
        Await("HR");
        return "HR/listStaffInfo/0/comStaffMove/btnLvUp";
    }

    // Set only by `TakeTheSuitcase`. It lives in the fixture so that it outlasts the restart and
    // the check can reach it.
    int promised = 0;
};

/// The saved record with that number in a list of them, or null.
Json RecordIn(const Json& records, std::string_view key, int number) {
    // The first match wins. The result is a `Json` and not a reference, since callers pass part of
    // a parsed document that is gone when their statement ends.
    for (const Json& record : records.AsArray())
        if (record[key] == Json(number)) return record;
    return nullptr;
}

// The answer's `value` is itself JSON text, so it is parsed a second time before the slot is
// looked up.
Json SavedSlot(const Json& answer, int slot) {
    return RecordIn(Json::Parse(answer["value"].AsString())["allRides"], "numSlot", slot);
}

struct Case {
    std::string_view name;
    std::string (GymVideo::*open)();
    // Five seconds or more count as a whole video, so 7 expects the reward and 3 expects none.
    double seconds;
    /// What the next start is asked, and whether its answer shows the reward.
    std::string_view reading;
    // A plain function pointer takes only lambdas without captures, which is why the fixture is
    // handed in for `promised`.
    bool (*isKept)(const GymVideo& test, const Json& answer);
    /// Killed under the video rather than closed.
    bool isKilled = false;
};

const Case CASES[] = {
    {"AStaffMember", &GymVideo::HireTheCleaner, 7, "pref rides_inst",
     [](const GymVideo&, const Json& answer) { return !SavedSlot(answer, GymVideo::CLEANER)["utcUnlocked"].AsString().empty(); }},
    {"AStaffMemberCutShort", &GymVideo::HireTheCleaner, 3, "pref rides_inst",
     [](const GymVideo&, const Json& answer) {
         const Json record = SavedSlot(answer, GymVideo::CLEANER);
         // Either an unlock or a payment would count as a reward here. The case expects false, so
         // a missing record, or one that is locked with nothing paid, passes.
         return !record.IsNull() && (!record["utcUnlocked"].AsString().empty() || record["payed"] != Json(0));
     }},
    {"TheIdleCashBox", &GymVideo::TakeTheSuitcase, 7, "state",
     [](const GymVideo& test, const Json& answer) { return answer["money"] == Json(test.promised); }},
    {"TheIdleCashBoxKilled", &GymVideo::TakeTheSuitcase, 7, "state",
     [](const GymVideo& test, const Json& answer) { return answer["money"] == Json(test.promised); }, true},
    {"AFreeDelivery", &GymVideo::FillTheTowelBox, 7, "pref water_inst",
     [](const GymVideo&, const Json& answer) {
         // The list is indexed by hub number, as in `SaveItems`, and the delivery counts as kept
         // when that hub holds at least one item.
         return Json::Parse(answer["value"].AsString())["Items"].AsArray().at(static_cast<int>(ItemHubID::ADItemBox2)).AsInteger() > 0;
     }},
    {"AMachinesGrade", &GymVideo::BuildAGrade, 7, "pref rides_inst",
     [](const GymVideo&, const Json& answer) { return SavedSlot(answer, 101)["skinId"] == Json(1); }},
    {"AStaffLevel", &GymVideo::TrainTheCleaner, 7, "pref npc_info",
     [](const GymVideo&, const Json& answer) {
         return RecordIn(Json::Parse(answer["value"].AsString())["Items"], "npcId", GymVideo::CLEANER)["moveLevel"] == Json(1);
     }},
};

struct ClosedUnderGymVideo : GymVideo, testing::WithParamInterface<Case> {};

TEST_P(ClosedUnderGymVideo, KeepsTheRewardOfAWholeVideoOnly) {
    const Case& video = GetParam();
    SitThrough((this->*video.open)(), video.seconds);
    const bool isWhole = video.seconds >= 5;
    // Has to come before `Restart`, so that the game ends abruptly under the video.
    if (video.isKilled) Kill();
    // The reading is the script's last line, so its answer is the last one. Comparing with
    // `isWhole` checks both directions: a lost reward fails, and so does one given too early.
    EXPECT_EQ(video.isKept(*this, Restart(fmt::format("until GYM_HUD\n{}", video.reading)).back()), isWhole);
}

INSTANTIATE_TEST_SUITE_P(, ClosedUnderGymVideo, testing::ValuesIn(CASES), [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pumvale
