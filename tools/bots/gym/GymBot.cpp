/*
 * Chooses one small action per call of `Act` and carries it out through `GymPlayer`. The choices
 * form a chain in order of urgency: an open window, the tutorial's arrow, those who wait,
 * purchases, money and chores. A link that finds something to do ends the turn, even if its walk
 * falls short, and the next call starts again from the top. Walks have a time limit, so a choice
 * is soon thought over. Between turns the bot keeps the times since when others have waited, and
 * leaves its limit for staff levels in the player.
 */
#include "bots/gym/GymBot.h"

#include "core/state/GameManager.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "management/desks/BillboardSit.h"
#include "management/desks/FrontDeskSit.h"
#include "management/guide/Chores.h"
#include "management/guide/GuideManager.h"
#include "management/guide/PlayerGuidePointer.h"
#include "management/gym/GymManager.h"
#include "management/items/ItemFacilities.h"
#include "management/jobs/WorkSpot.h"
#include "management/money/MoneyMatrix.h"
#include "management/player/GoodsStacker.h"
#include "management/player/PlayerConductor.h"
#include "management/player/PlayerControl.h"
#include "management/slots/SlotBase.h"

#include <algorithm>

namespace bots {

using namespace pumvale;

namespace {

/// A walk is thought over again after this long.
constexpr float RETHINK_SECONDS = 4;
/// How long it gives a place to react before it tries again.
constexpr float PATIENCE_SECONDS = 2;
// Also the step in which reactions are awaited: 2 seconds are 8 looks.
constexpr float IDLE_SECONDS = 0.25f;
/// A pile that is worth a detour, as a share of the next purchase.
constexpr int DETOUR_DIVISOR = 3;

template <class T>
std::vector<engine::Ref<T>> All() {
    // The constructor searches only once, so whatever is switched on later has to be found while
    // it is still inactive.
    const std::vector<T*> found = engine::Scene::FindComponents<T>(engine::Search::IncludeInactive);
    return {found.begin(), found.end()};
}

int Money() {
    return GameManager::inst()->money();
}

} // namespace

// The scene must hold a guide pointer and a front desk, or `at(0)` throws. Without a pad that is
// no `SuitcaseSit`, `_office` stays empty and `TrainStaff` does nothing.
GymBot::GymBot(GymPlayer& player)
    : _player(player), _slots(All<SlotBase>()), _pointer(All<PlayerGuidePointer>().at(0)), _desk(All<FrontDeskSit>().at(0)->object()) {
    for (const engine::Ref<BillboardSit>& pad : All<BillboardSit>())
        if (!pad.As<SuitcaseSit>()) _office = pad->object();
}

std::vector<int> GymBot::UnlockedSlots() const {
    std::vector<int> unlocked;
    for (const SlotBase* slot : _slots)
        if (GameManager::inst()->HasRidesUnlocked(slot->numSlot())) unlocked.push_back(slot->numSlot());
    return unlocked;
}

void GymBot::Act() {
    if (_player.AnswerWindow()) return;
    const PlayerControl& body = *PlayerControl::inst();
    const bool isBusy = body.conductor().onWork() || body.IsJoystickLocked() || body.IsJoystickLocked(BreakJoyStickType::GUIDE);
    if (isBusy) return _player.Wait(IDLE_SECONDS);

    if (!GuideManager::inst()->HasAllGuideFinished()) {
        if (!FollowArrow()) _player.Wait(IDLE_SECONDS);
        return;
    }
    if (HelpWhoWaitsLongest() || WorkAt(Chores::NextStopForGoods()) || WorkAt(Chores::SleepingStaff())) return;
    const SlotBase* next = CheapestSlot();
    // With a gap of 900, only piles worth 300 or more come before the chores, and smaller ones
    // wait for `Collect(0)`. Without a slot to buy the share is 0, so any pile with money in it
    // will do.
    const int price = next ? SlotBase::SlotUnlockGap(*next) : 0;
    if (!(TrainStaff() || Buy() || Collect(price / DETOUR_DIVISOR) || DoChore() || Collect(0))) _player.Wait(IDLE_SECONDS);
}

void GymBot::Visit(const engine::SceneObject& place) {
    _player.StepOnto(place.position(), RETHINK_SECONDS);
}

bool GymBot::FollowArrow() {
    if (!_pointer->isRunning()) return false;
    const engine::Vec3 target = _pointer->posTarget();
    // A walk that fell short still used up the turn, so this counts as something done.
    if (!_player.StepOnto(target, RETHINK_SECONDS)) return true;
    // Stays until the arrow stops or moves on. If neither happens in time, the next turn steps
    // onto the same spot again.
    for (float waited = 0; waited < PATIENCE_SECONDS && _pointer->isRunning() && _pointer->posTarget() == target; waited += IDLE_SECONDS)
        _player.Wait(IDLE_SECONDS);
    return true;
}

// A gap of the largest int marks a slot that is not for sale, so null means that none is. `_slots`
// must not be empty, because the smallest element is read without a check.
const SlotBase* GymBot::CheapestSlot() const {
    const SlotBase* cheapest = *std::ranges::min_element(_slots, {}, [](const SlotBase* slot) { return SlotBase::SlotUnlockGap(*slot); });
    return SlotBase::SlotUnlockGap(*cheapest) < std::numeric_limits<int>::max() ? cheapest : nullptr;
}

bool GymBot::Buy() {
    const engine::Ref<const SlotBase> slot = CheapestSlot();
    if (!slot || SlotBase::SlotUnlockGap(*slot) > Money()) return false;
    if (!_player.StepOnto(slot->transform().position(), RETHINK_SECONDS)) return true;
    // The purchase shows in another slot, or none, becoming the cheapest.
    for (float waited = 0; waited < PATIENCE_SECONDS && CheapestSlot() == slot; waited += IDLE_SECONDS) _player.Wait(IDLE_SECONDS);
    return true;
}

bool GymBot::TrainStaff() {
    const auto level = GymPlayer::CheapestStaffLevel();
    const SlotBase* slot = CheapestSlot();
    // Staff levels are bought while they are the cheaper choice by far, and once there is nothing else to buy, whenever one is affordable.
    _player.mostForStaffLevel = slot ? SlotBase::SlotUnlockGap(*slot) / 2 : Money();
    // The limit is set before any return because `GymPlayer::TrainStaff` reads it when the HR
    // window is open. The visit only brings the player to the office, and the levels are bought in
    // later turns through `AnswerWindow`.
    if (!_office || !_office->activeInHierarchy() || !level || level->price > _player.mostForStaffLevel) return false;
    // With a gap of 1000 the limit is 500: a level for 400 is worth a visit, but only with 1000 or
    // more in hand. Doubling the half never exceeds the gap, so it cannot overflow.
    if (slot && Money() < 2 * _player.mostForStaffLevel) return false;
    Visit(*_office);
    return true;
}

bool GymBot::HelpWhoWaitsLongest() {
    // Built anew each time, so those who no longer wait drop out, and start from zero if they wait
    // again.
    std::map<engine::Handle, double> waiting;
    const engine::SceneObject* longest = nullptr;
    double longestSince = 0;
    const auto consider = [&](const engine::Object& who, const engine::SceneObject* place) {
        const auto seen = _waitingSince.find(who.handle());
        const double since = seen == _waitingSince.end() ? engine::Time::now() : seen->second;
        waiting[who.handle()] = since;
        // Without a place to go, the waiting time is still kept but no walk is chosen. On a tie
        // the one considered first stays.
        if (place && (!longest || since < longestSince)) std::tie(longest, longestSince) = std::pair(place, since);
    };

    ConductorSit::ForEachRunning([&](const ConductorSit& seat) { consider(seat, &seat.object()); });
    // Nobody is cured or calmed by a player with full hands, who puts the goods away first.
    const bool hasHandsFree = !PlayerControl::inst()->stacker().hasItem();
    WorkSpot::ForEachRunning([&](const WorkSpot& spot) {
        if (spot.needsWorker() && (spot.workType() == WorkType::Cure || spot.workType() == WorkType::Mediate))
            consider(spot, hasHandsFree ? &spot.object() : Chores::NextStopForGoods());
    });
    for (const ItemFacilities* stand : GymManager::inst()->GetAllStands())
        if (stand->isActive() && stand->IsKeepingCustomersWaiting() && !Chores::HasPorterFor(stand->itemType()))
            consider(*stand, Chores::NextStopForGoods());
    // Stored before the walk, and even when there is nowhere to go, so that no waiting time is
    // lost.
    _waitingSince = std::move(waiting);
    return WorkAt(longest);
}

bool GymBot::DoChore() {
    const engine::SceneObject* place = Chores::NearestJob(GymPlayer::position());
    // The desk is only a fallback for when no other job is found.
    return WorkAt(!place && Chores::IsDeskUnattended() ? _desk.get() : place);
}

bool GymBot::WorkAt(const engine::SceneObject* place) {
    if (place && _player.StepOnto(place->position(), RETHINK_SECONDS)) _player.Wait(PATIENCE_SECONDS / 2);
    // True whenever there was a place, reached or not.
    return place;
}

bool GymBot::Collect(int leastValue) {
    // Added to each distance, so that a tiny pile underfoot does not beat all others: 50 at no
    // distance yields 50 / 10 = 5, while 300 at a distance of 20 yields 300 / 30 = 10 and wins.
    constexpr float COST_OF_STOPPING = 10;
    const MoneyMatrix* best = nullptr;
    float bestYield = 0;
    for (const MoneyMatrix* pile : MoneyMatrix::GetAllMoneyMatrix()) {
        const float way = glm::distance(pile->transform().position(), GymPlayer::position()) + COST_OF_STOPPING;
        const float yield = static_cast<float>(pile->totalMoneyValue()) / way;
        // As `bestYield` starts at 0, an empty pile is passed over even when the least value is 0.
        if (pile->totalMoneyValue() < leastValue || yield <= bestYield) continue;
        best = pile;
        bestYield = yield;
    }
    if (best) Visit(best->object());
    return best;
}

} // namespace bots
