/*
 * Holds money, gems and coupons in memory and mirrors them in the settings. Sums go through
 * `AmountSum`, so a balance stays between 0 and `MAX_AMOUNT`. Gems and coupons are saved at each
 * change, while money can also change in silence and wait for a later save.
 */
#include "core/config/PrefsDef.h"
#include "core/state/Amount.h"
#include "core/state/GameManager.h"
#include "engine/base/Text.h"
#include "engine/storage/Settings.h"
#include "foundation/base/MsgType.h"
#include "foundation/extend/Collections.h"
#include "foundation/format/TimeUtils.h"

namespace pumvale {

using engine::Settings;

namespace {

constexpr std::uint32_t FREE_GEM_INTERVAL = 24 * 60 * 60;

} // namespace

void GameManager::InitMoney() {
    // Text that is missing or is not a number gives 0, a time long past.
    _utc4FreeGem = engine::ParseNumber<std::uint32_t>(Settings::GetString(PrefsDef::FREE_GEM_UTC)).value_or(0);
    _money = ToAmount(Settings::GetInt(PrefsDef::COIN_CNT));
    _gem = ToAmount(Settings::GetInt(PrefsDef::GEM_CNT));
    _coupon = ToAmount(Settings::GetInt(PrefsDef::COUPON_CNT));
}

void GameManager::AppendMoney(int delta) {
    // Spending more than there is does not fail: 30 with a delta of -50 becomes 0. A caller that
    // must refuse has to compare first.
    _money = AmountSum(_money, delta);
}

void GameManager::AddMoney(int amount) {
    AppendMoney(amount);
    MsgType::MONEY_CHANGE();
    SaveMoney();
}

void GameManager::HFT(int amount) {
    AppendMoney(amount);
    InvalidateData();
}

void GameManager::HFTAndSave(int amount) {
    HFT(amount);
    SaveMoney();
}

void GameManager::ClearMoney() {
    AddMoney(-_money);
}

void GameManager::OweRacePrize(int amount) {
    Settings::SetInt(PrefsDef::RACE_PRIZE_OWED, ToAmount(amount));
}

void GameManager::PayRacePrize(int amount, bool announce) {
    // The debt is removed before the payment, whatever amount is paid, so the next start does not
    // pay it again.
    Settings::DeleteKey(PrefsDef::RACE_PRIZE_OWED);
    if (announce)
        AddMoney(amount);
    else
        HFTAndSave(amount);
}

void GameManager::PayOwedRacePrize() {
    // Without the key nothing is paid, and no change of money is announced.
    if (Settings::HasKey(PrefsDef::RACE_PRIZE_OWED)) PayRacePrize(ToAmount(Settings::GetInt(PrefsDef::RACE_PRIZE_OWED)));
}

void GameManager::SaveMoney() {
    // `SaveRides` writes the money too, so the line below is needed only when no record has
    // changed.
    if (_isDirty) return SaveRides();
    Settings::SetInt(PrefsDef::COIN_CNT, _money);
}

void GameManager::AddGem(int delta) {
    _gem = AmountSum(_gem, delta);
    MsgType::GEM_CHANGE();
    Settings::SetInt(PrefsDef::GEM_CNT, _gem);
}

void GameManager::AddCoupon(int delta) {
    _coupon = AmountSum(_coupon, delta);
    MsgType::CONPON_CHANGE();
    Settings::SetInt(PrefsDef::COUPON_CNT, _coupon);
}

bool GameManager::TryUseGem(int cnt) {
    // Unlike money, gems are not cut to 0 by a price that is too high: the balance stays and the
    // caller gets false.
    if (_gem < cnt) return false;
    AddGem(-cnt);
    return true;
}

bool GameManager::TryUseCoupon(int cnt) {
    if (_coupon < cnt) return false;
    AddCoupon(-cnt);
    return true;
}

void GameManager::AddFreeGem(int cnt) {
    AddGem(cnt);
    _utc4FreeGem = TimeUtils::UtcSecond() + FREE_GEM_INTERVAL;
    // Saved as text because an unsigned 32-bit time can exceed what an int setting holds.
    Settings::SetString(PrefsDef::FREE_GEM_UTC, std::to_string(_utc4FreeGem));
    MsgType::FREE_GEM_UPDATE();
}

int GameManager::GetMoneyValue(int idx) const {
    return QuonListExtend::ClampedAt(_arrMoneyValue, idx);
}

int GameManager::GetStarLvPrice(int level) const {
    return QuonListExtend::ClampedAt(_arrStarLvPrice, level);
}

} // namespace pumvale
