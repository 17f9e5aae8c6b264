/*
 * Keeps the slot records, the money and items in each hub, and the staff records, and moves them
 * between memory and the settings store. The Init methods load the lists and mend what they read,
 * so they must run before the other methods are used. Changes to slots and money are written
 * together by SaveRides, while items and staff each have a list of their own that is written on
 * its own. SetMoneyInHub and AddLooseMoney only call InvalidateData and leave the writing to
 * others.
 */
#include "core/config/PrefsDef.h"
#include "core/state/Amount.h"
#include "core/state/GameManager.h"
#include "engine/base/Text.h"
#include "foundation/base/MsgType.h"
#include "foundation/extend/Collections.h"
#include "foundation/format/TimeUtils.h"
#include "foundation/storage/PrefsJsonUtil.h"
#include "services/ads/AdLabor.h"

#include <fmt/core.h>

namespace pumvale {

namespace {

constexpr int STARTING_WATER = 96;
constexpr int STARTING_TOWELS = 48;
constexpr int BANNER_SLOT = 1011;

std::string UtcNowText() {
    return std::to_string(TimeUtils::UtcSecond());
}

RidesInstSet FirstStartRides(std::string_view slots) {
    // Every listed slot starts unlocked, because its record gets a time at once. With "1001, 1002"
    // both are open and 1001, the first, is stored as LAST_FITNESS_RIDES_ID. A piece that is no
    // number stops the start with an error instead of being skipped.
    RidesInstSet rides = RidesInstSet::Empty();
    for (const std::string_view piece : engine::Split(slots, ',')) {
        const std::optional<int> slot = engine::ParseNumber<int>(engine::Trim(piece));
        if (!slot) throw engine::DataError(fmt::format("GameManager.strUnlockSlot: \"{}\" is no slot number", piece));
        rides.allRides.emplace_back(*slot, UtcNowText());
    }
    engine::Settings::SetInt(PrefsDef::LAST_FITNESS_RIDES_ID, rides.allRides.front().numSlot);
    return rides;
}

/// The entry of a list by `MoneyHubID`; 0 beyond its end.
int ByHub(const std::vector<int>& list, MoneyHubID hub) {
    // A negative value becomes a huge index here, so the one comparison below covers both ends of
    // the list.
    const auto index = static_cast<std::size_t>(hub);
    return index < list.size() ? list[index] : 0;
}

} // namespace

void GameManager::InitAllRidesInst() {
    auto saved = PrefsJsonUtil::GetObject<RidesInstSet>(PrefsDef::RIDES_INST);
    // The list of first slots is used only when no saved set could be read. The new set is not
    // stored here; that waits for the next SaveRides.
    _allRidesInst = saved ? std::move(*saved) : FirstStartRides(_strUnlockSlot);
    for (int& money : _allRidesInst.moneyInHub) money = ToAmount(money);
    for (RidesInst& record : _allRidesInst.allRides) {
        // Sanitize must come before the test for unlocking: it clears an unlock time that is no
        // number, and such a slot must stay out of the cache.
        record.Sanitize();
        if (record.isUnlocked()) QuonListExtend::AddSole(_lstUnlockedRidesCache, record.numSlot);
    }
}

// Asking for an unknown slot adds a locked record for it, so the caller can fill in the result
// directly. Unlike FetchNpcInfo, this does not save.
RidesInst& GameManager::FetchRidesInst(int slot) {
    auto& records = _allRidesInst.allRides;
    const auto found = std::ranges::find(records, slot, &RidesInst::numSlot);
    return found != records.end() ? *found : records.emplace_back(slot);
}

void GameManager::UnlockRidesSlot(RidesInst& inst) {
    // A second call leaves the first unlock time and the level alone, and sends no second message.
    if (inst.isUnlocked()) return;
    inst.lv = 0;
    inst.utcUnlocked = UtcNowText();
    // The cache and the save come before the message, so a listener that asks HasRidesUnlocked
    // already finds the slot.
    QuonListExtend::AddSole(_lstUnlockedRidesCache, inst.numSlot);
    SaveRides();
    MsgType::RIDES_UNLOCKED(inst);
}

void GameManager::RidesUnlocked(RidesInst& inst) {
    if (inst.numSlot != BANNER_SLOT) return;
    // The handler removes itself once the awaited slot opens, so later unlocks no longer reach it.
    MsgType::RIDES_UNLOCKED -= {this, &GameManager::RidesUnlocked};
    AdLabor::CheckShowBanner();
}

void GameManager::RidesLevelUp(int slot) {
    RidesInst& record = FetchRidesInst(slot);
    if (!record.isUnlocked()) return;
    record.lv = AmountSum(record.lv, 1);
    SaveRides();
}

bool GameManager::HasRidesUnlocked(int slot) const {
    // This reads the cache, not the records, so code that unlocks a slot has to add it to the
    // cache too.
    return std::ranges::find(_lstUnlockedRidesCache, slot) != _lstUnlockedRidesCache.end();
}

bool GameManager::HasRidesUnlocked(std::span<const int> slots) const {
    // An empty list of slots counts as unlocked.
    return std::ranges::all_of(slots, [this](int slot) { return HasRidesUnlocked(slot); });
}

void GameManager::SaveRides() {
    // Loose money is added to a copy, so that the live set keeps the two apart. With 40 in a hub
    // and 15 loose, 55 is stored while GetMoneyInHub still gives 40.
    RidesInstSet saved = _allRidesInst;
    for (int hub = 0; hub < std::ssize(_looseMoneyInHub); ++hub) {
        const int loose = _looseMoneyInHub[hub];
        if (loose > 0) QuonListExtend::SafeAddAt(saved.moneyInHub, hub, AmountSum(GetMoneyInHub(static_cast<MoneyHubID>(hub)), loose));
    }
    PrefsJsonUtil::SetObject(PrefsDef::RIDES_INST, saved);
    _isDirty = false;
    SaveMoney();
}

void GameManager::SetMoneyInHub(MoneyHubID hub, int money) {
    QuonListExtend::SafeAddAt(_allRidesInst.moneyInHub, static_cast<int>(hub), money);
    InvalidateData();
}

void GameManager::ClearMoneyInHub(MoneyHubID hub) {
    SetMoneyInHub(hub, 0);
    SaveRides();
}

int GameManager::GetMoneyInHub(MoneyHubID hub) const {
    return ByHub(_allRidesInst.moneyInHub, hub);
}

void GameManager::AddLooseMoney(MoneyHubID hub, int money) {
    QuonListExtend::SafeAddAt(_looseMoneyInHub, static_cast<int>(hub), AmountSum(ByHub(_looseMoneyInHub, hub), money));
    InvalidateData();
}

void GameManager::TakeLooseMoney(MoneyHubID hub, int money) {
    // Taking is adding a negative amount: 30 loose less 10 leaves 20. Unlike AddLooseMoney, it
    // saves at once.
    AddLooseMoney(hub, -money);
    SaveRides();
}

void GameManager::InitItem() {
    _itemInHub = PrefsJsonUtil::GetList<int>(PrefsDef::WATER_INST).value_or(std::vector<int>());
    for (int& count : _itemInHub) count = ToAmount(count);
}

int GameManager::GetItemInHub(ItemHubID hub) {
    const auto index = static_cast<std::size_t>(hub);
    // The length of the list, not the count, tells whether a hub is new. A warehouse that has run
    // down to 0 therefore stays at 0 and does not get its starting stock again.
    if (index >= _itemInHub.size())
        SetItemInHub(hub, hub == ItemHubID::Water_Warehouse ? STARTING_WATER : hub == ItemHubID::Towel_Warehouse ? STARTING_TOWELS : 0);
    return _itemInHub[index];
}

void GameManager::SetItemInHub(ItemHubID hub, int itemCount) {
    QuonListExtend::SafeAddAt(_itemInHub, static_cast<int>(hub), itemCount);
    PrefsJsonUtil::SetList(PrefsDef::WATER_INST, _itemInHub);
}

void GameManager::InitNpcInfo() {
    // Entries are appended to the list without clearing it, so a second call would hold each saved
    // staff member twice.
    for (const NpcInfo& saved : PrefsJsonUtil::GetList<NpcInfo>(PrefsDef::NPC_INFO).value_or(std::vector<NpcInfo>()))
        _lstNpcInfo.emplace_back(saved).Sanitize();
}

NpcInfo& GameManager::FetchNpcInfo(int npcId) {
    const auto found = std::ranges::find(_lstNpcInfo, npcId, &NpcInfo::npcId);
    if (found != _lstNpcInfo.end()) return *found;
    // A new staff member is stored straight away, so a mere lookup can write to the settings.
    NpcInfo& record = _lstNpcInfo.emplace_back(npcId);
    SaveNpcInfo();
    return record;
}

void GameManager::SaveNpcInfo() {
    PrefsJsonUtil::SetList(PrefsDef::NPC_INFO, std::vector(_lstNpcInfo.begin(), _lstNpcInfo.end()));
}

} // namespace pumvale
