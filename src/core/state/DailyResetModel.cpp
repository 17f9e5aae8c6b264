/*
 * Keeps one saved record of logins and daily counters, and starts the counters again when the
 * local calendar day has changed. `Login` must run first, as it fills the cache that the other
 * methods read or change. Each change is saved at once.
 */
#include "core/state/DailyResetModel.h"

#include "core/config/PrefsDef.h"
#include "core/state/Amount.h"
#include "foundation/format/TimeUtils.h"
#include "foundation/storage/PrefsJsonUtil.h"

namespace pumvale {

namespace {

// Flooring to whole days makes the difference count midnights, not spans of 24 hours: 23:50 and
// 00:10 the next day are 1 day apart.
std::chrono::local_days LocalDay(std::uint32_t utcSecond) {
    return std::chrono::floor<std::chrono::days>(TimeUtils::FromEpochSeconds(utcSecond));
}

} // namespace

std::optional<DailyData> DailyData::FetchCache() {
    return PrefsJsonUtil::GetObject<DailyData>(PrefsDef::DAILY_RESET);
}

void DailyData::Save() const {
    PrefsJsonUtil::SetObject(PrefsDef::DAILY_RESET, *this);
}

void DailyData::Reset(int deltaDays) {
    // With `LoginDay` at 3 and the last login two days ago, this gives 5, so days without a login
    // count too.
    LoginDay = AmountSum(LoginDay, deltaDays);
    LastLoginUtc = TimeUtils::UtcSecond();
    JoinGameCnt = 0;
    HasSign = 0;
}

void DailyData::Describe(engine::Fields& field) {
    field("LoginDay", LoginDay);
    field("LastLoginUtc", LastLoginUtc);
    field("JoinGameCnt", JoinGameCnt);
    field("HasSign", HasSign);
}

DailyResetModel& DailyResetModel::inst() {
    static DailyResetModel model;
    return model;
}

void DailyResetModel::Login() {
    _dataCache = DailyData::FetchCache();
    if (!_dataCache) {
        // Adding 0 days leaves `LoginDay` at 1 but stamps the time of the login.
        _dataCache.emplace().Reset(0);
    } else {
        const auto days = (LocalDay(TimeUtils::UtcSecond()) - LocalDay(_dataCache->LastLoginUtc)).count();
        // A second login on the same day, or a clock set back, leaves the record and its time
        // stamp as they were.
        if (days <= 0) return;
        _dataCache->Reset(static_cast<int>(days));
    }
    _dataCache->Save();
}

DailyData& DailyResetModel::loggedIn() {
    // The getters fall back to defaults before `Login`, but a change has no record to go into, so
    // it throws.
    if (!_dataCache) throw std::bad_optional_access();
    return *_dataCache;
}

void DailyResetModel::OnJoinGameOnce() {
    DailyData& data = loggedIn();
    ++data.JoinGameCnt;
    data.Save();
}

void DailyResetModel::OnSignIn() {
    DailyData& data = loggedIn();
    data.HasSign = 1;
    data.Save();
}

} // namespace pumvale
