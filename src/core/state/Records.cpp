/*
 * Names the fields of the slot and staff records for storage and brings loaded values back into
 * range. Sanitize is meant to run after loading, before the record is used.
 */
#include "core/state/Records.h"

#include "engine/base/Fields.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace pumvale {

void RidesInst::Sanitize() {
    // Only negative counts are mended, to 0; no upper limit is applied here.
    for (int* count : {&payed, &lv, &skinId, &maxSkinId}) *count = std::max(*count, 0);
    for (int* flag : {&dirty, &bad}) *flag = std::clamp(*flag, 0, 1);
    heart_time = std::max(heart_time, 0.0f);
    // An unlock time that does not parse is cleared, which locks the slot again, since isUnlocked
    // only asks whether the text is empty.
    if (!engine::ParseNumber<std::uint32_t>(utcUnlocked)) utcUnlocked.clear();
}

void RidesInst::Describe(engine::Fields& field) {
    field("numSlot", numSlot);
    field("payed", payed);
    field("lv", lv);
    field("dirty", dirty);
    field("utcUnlocked", utcUnlocked);
    field("skinId", skinId);
    field("bad", bad);
    field("heart_time", heart_time);
    field("maxSkinId", maxSkinId);
}

void RidesInstSet::Describe(engine::Fields& field) {
    field("allRides", allRides);
    field("moneyInHub", moneyInHub);
}

void NpcInfo::Sanitize() {
    for (int* count : {&moveLevel, &workLevel, &moveAD, &workAD}) *count = std::max(*count, 0);
}

void NpcInfo::Describe(engine::Fields& field) {
    field("npcId", npcId);
    field("moveLevel", moveLevel);
    field("workLevel", workLevel);
    field("moveAD", moveAD);
    field("workAD", workAD);
}

} // namespace pumvale
