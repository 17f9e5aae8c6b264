#pragma once

#include <cstdint>
#include <optional>

namespace engine {
class Fields;
}

namespace pumvale {

/// The saved login record.
struct DailyData {
    /// Calendar days since the first start, which was day 1.
    int LoginDay = 1;
    std::uint32_t LastLoginUtc = 0;
    int JoinGameCnt = 0;
    int HasSign = 0;

    static std::optional<DailyData> FetchCache();
    void Save() const;
    /// Moves on by some days and starts the daily counters again.
    void Reset(int deltaDays);
    void Describe(engine::Fields& field);
};

/// Keeps the login record in step with the calendar.
class DailyResetModel {
public:
    static DailyResetModel& inst();

    void Login();
    int LoginDay() const { return _dataCache ? _dataCache->LoginDay : 1; }
    int JoinGameCnt() const { return _dataCache ? _dataCache->JoinGameCnt : 0; }
    bool HasSignIn() const { return _dataCache && _dataCache->HasSign > 0; }
    void OnJoinGameOnce();
    void OnSignIn();

private:
    DailyResetModel() = default;
    /// The record that `Login` read or began.
    DailyData& loggedIn();

    std::optional<DailyData> _dataCache;
};

} // namespace pumvale
