#pragma once

#include "engine/base/Object.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace pumvale {

/// A saved record that others may hold by `Ref` and change in place. A copy is a record of its own.
struct SharedRecord : engine::Object {
    SharedRecord() = default;
    SharedRecord(const SharedRecord&) : Object() {}
    SharedRecord& operator=(const SharedRecord&) { return *this; }
};

/// The saved state of one slot: a machine, stand, room or staff post that is unlocked by paying into its pad.
struct RidesInst : SharedRecord {
    int numSlot = 0;
    /// Money paid into the pad so far.
    int payed = 0;
    int lv = 0;
    int dirty = 0;
    /// The UTC second of unlocking; empty while locked.
    std::string utcUnlocked;
    int skinId = 0;
    /// 1 while broken.
    int bad = 0;
    /// The play time at which the pad first showed.
    float heart_time = 0;
    int maxSkinId = 0;

    RidesInst() = default;
    explicit RidesInst(int slot, std::string unlockedAt = "") : numSlot(slot), utcUnlocked(std::move(unlockedAt)) {}

    bool isUnlocked() const { return !utcUnlocked.empty(); }
    /// Mends values that are out of range.
    void Sanitize();
    void Describe(engine::Fields& field);
};

/// Every slot's record, and the money that lies in each pile.
struct RidesInstSet {
    /// A deque, so that a record stays where it is when others are added.
    std::deque<RidesInst> allRides;
    /// By `MoneyHubID`.
    std::vector<int> moneyInHub;

    static RidesInstSet Empty() { return {}; }
    void Describe(engine::Fields& field);
};

/// The saved state of one staff member: two levels, and the videos watched towards the next of each.
struct NpcInfo : SharedRecord {
    int npcId = 0;
    int moveLevel = 0;
    int workLevel = 0;
    int moveAD = 0;
    int workAD = 0;

    NpcInfo() = default;
    explicit NpcInfo(int id) : npcId(id) {}

    void Sanitize();
    void Describe(engine::Fields& field);
};

/// The places where towels and water are kept, by their place in the saved list: a new one goes at the end.
enum class ItemHubID { Water_Warehouse, Towel_Warehouse, Sell1, Sell2, ADItemBox1, ADItemBox2, Vending };

} // namespace pumvale
