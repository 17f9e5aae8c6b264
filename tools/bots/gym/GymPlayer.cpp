/*
 * Carries out walks, taps and waits by sending text commands to `playtest::Driver`, and reads
 * position, money and staff straight from the game. `Do` treats a refused command as a failure,
 * while `TryTap` and `WalkTo` only report it. `AnswerWindow` deals with one open window per call
 * and leaves the HR window to `TrainStaff`, which spends no more on a level than
 * `mostForStaffLevel`, so the caller has to set that first.
 */
#include "bots/gym/GymPlayer.h"

#include "core/state/GameManager.h"
#include "engine/ai/nav/NavMesh.h"
#include "management/gym/GymManager.h"
#include "management/player/PlayerControl.h"
#include "management/staff/NpcBase.h"
#include "playtest/Driver.h"
#include "playtest/Refusal.h"
#include "playtest/Widgets.h"

#include <algorithm>

namespace bots {

using namespace pumvale;
using engine::Vec3;

namespace {

constexpr float GLANCE_SECONDS = 0.25f;
constexpr float STANDING_ON = 1.5f;
// Has to stay larger than `STANDING_ON`, or stepping off would not leave the place.
constexpr float STEP_OFF = 4.5f;

/// The spot a few steps from this place that is farthest from it on foot.
Vec3 SpotBeside(Vec3 place) {
    // Stays the answer if none of the four ways leads anywhere. Of equally far spots, the first
    // one tried is kept.
    Vec3 best = place;
    const auto from = engine::NavMesh::Main()->Nearest(place, engine::Walker::Character).value();
    for (const Vec3 way : {-engine::FORWARD, engine::RIGHT, -engine::RIGHT, engine::FORWARD}) {
        const Vec3 spot = engine::NavMesh::Main()->Slide(from, place + way * STEP_OFF);
        if (glm::distance(spot, place) > glm::distance(best, place)) best = spot;
    }
    return best;
}

} // namespace

float GymPlayer::playTime() {
    return GameManager::inst()->heart_time();
}

Vec3 GymPlayer::position() {
    return PlayerControl::inst()->transform().position();
}

engine::Json GymPlayer::Do(const std::string& command) {
    engine::Json answer = _driver.Run(command);
    if (!answer["ok"].AsBool()) playtest::Refuse("{}: {}", command, answer["error"].AsString());
    return answer;
}

bool GymPlayer::TryTap(std::string_view path) {
    return _driver.Run(fmt::format("tap {}", path))["ok"].AsBool();
}

void GymPlayer::StartUp() {
    constexpr int MAX_GLANCES = 100;
    // Looks for at most 100 * 0.25 = 25 seconds. After a tap that was taken it looks again without
    // a wait.
    for (int i = 0; i < MAX_GLANCES && !playtest::WindowTakesTouches("GYM_HUD"); ++i)
        if (!TryTap("CONSENT/btnAccept")) Wait(GLANCE_SECONDS);
    // The loop may also end because its glances ran out, and then this command decides whether the
    // start has failed.
    Do("until GYM_HUD");
    Wait(1);
}

void GymPlayer::Wait(float seconds) {
    Do(fmt::format("wait {}", seconds));
}

bool GymPlayer::WalkTo(Vec3 place, float seconds) {
    return _driver.Run(fmt::format("walk {} {} {}", place.x, place.z, seconds))["ok"].AsBool();
}

bool GymPlayer::StepOnto(Vec3 place, float seconds) {
    // Keeps a raised place from seeming farther away than it is on the floor.
    place.y = 0;
    // Whoever already stands there walks off first, so that a successful call ends with a new
    // arrival. Each of the two walks may take the full `seconds`.
    if (glm::distance(position(), place) < STANDING_ON && !WalkTo(SpotBeside(place), seconds)) return false;
    if (!WalkTo(place, seconds)) return false;
    Wait(2 * GLANCE_SECONDS);
    return true;
}

bool GymPlayer::AnswerWindow() {
    const std::vector<std::string> windows = playtest::ShownWindows();
    const auto isShown = [&](std::string_view name) { return std::ranges::count(windows, name) > 0; };

    if (isShown("FITNESS_PLAN")) {
        // The second item is tried only if the first refuses the tap, and the play button only if
        // both do and the gym is full.
        if (!TryTap("FITNESS_PLAN/comPrgItem1") && !TryTap("FITNESS_PLAN/comPrgItem2") && GymManager::inst()->isFull())
            TryTap("FITNESS_PLAN/btnPlay");
    } else if (isShown("FITNESS")) {
        TryTap("FITNESS/clickArea");
    } else if (isShown("BUILD_RIDES")) {
        TryTap("BUILD_RIDES/compBuildLV/comBuildFree/btnBuild");
    } else if (isShown("STAFF_UNLOCK")) {
        // Closed only after the payment was taken. Otherwise the window stays for the next call.
        if (TryTap("STAFF_UNLOCK/btnPay")) TryTap("STAFF_UNLOCK/btnClose");
    } else if (isShown("HR")) {
        TrainStaff();
    } else if (isShown("ITEM_BOX") || isShown("SUIT_CASE")) {
        TryTap(isShown("ITEM_BOX") ? "ITEM_BOX/btnClose" : "SUIT_CASE/btnClose");
    } else {
        // No wait here, so the caller can use the turn for something else. Windows that are not
        // listed above end up here too.
        return false;
    }
    Wait(GLANCE_SECONDS);
    return true;
}

void GymPlayer::TrainStaff() {
    if (!playtest::WindowTakesTouches("HR")) return;
    const auto cheapest = CheapestStaffLevel();
    // One level is bought per call and the window stays open, so the next call looks for another
    // until the cheapest costs too much. The limit holds for each level, not for their sum.
    if (!cheapest || cheapest->price > std::min(GameManager::inst()->money(), mostForStaffLevel)) {
        TryTap("HR/btnClose");
        return;
    }
    Do("scroll " + cheapest->button);
    TryTap(cheapest->button);
}

std::optional<GymPlayer::StaffLevel> GymPlayer::CheapestStaffLevel() {
    std::optional<StaffLevel> cheapest;
    int row = 0;
    const auto consider = [&](const std::vector<Vec3>& levels, int level, std::string_view attribute) {
        // The entry after the current level holds its price in `y`. With three entries, level 1
        // reads entry 2, and level 2 has nothing left to buy.
        if (level + 1 >= std::ssize(levels)) return;
        const int price = static_cast<int>(levels[level + 1].y);
        if (!cheapest || price < cheapest->price) cheapest = {price, fmt::format("HR/listStaffInfo/{}/{}/btnLvUp", row, attribute)};
    };
    for (const StaffType type : GymManager::inst()->ticketPriceData()->arrStaff) {
        if (!NpcBase::dictNpc.contains(type)) continue;
        for (const NpcBase* npc : NpcBase::dictNpc.at(type)) {
            if (!npc) continue;
            consider(npc->conductorData().arrWorkEfficiency, npc->info()->workLevel, "comStaffWork");
            if (type != StaffType::TicketMan) consider(npc->conductorData().arrMoveSpeed, npc->info()->moveLevel, "comStaffMove");
            // Counts staff who are fully trained as well, since the row is part of the button's
            // path and has to match the list in the window.
            ++row;
        }
    }
    return cheapest;
}

} // namespace bots
