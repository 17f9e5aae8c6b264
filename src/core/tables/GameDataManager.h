#pragma once

#include "core/tables/TableRows.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string_view>

namespace pumvale {

/// Where the tables are. The last two take the theme's number on their end.
struct JsonPathTag {
    static constexpr std::string_view HAND_BTN_DATA = "bundle/handBtnData";
    static constexpr std::string_view FOOT_BTN_DATA = "bundle/footBtnData";
    static constexpr std::string_view MONEY_BTN_DATA = "bundle/moneyBtnData";
    static constexpr std::string_view DECORATE_DATA = "bundle/decorateValueData";
    static constexpr std::string_view RACE_LEVEL_DATA = "bundle/raceLevelData";
};

/// Loads the balance tables and serves their rows. It is made on first use and outlives every scene.
class GameDataManager final : public engine::Component {
public:
    static GameDataManager& Inst();

    // Each throws a `DataError` for a table that is missing, malformed or empty.
    void LoadHandBtnData(std::string_view dataPath, const engine::Action& onLoadComplete = {});
    void LoadFootBtnData(std::string_view dataPath, const engine::Action& onLoadComplete = {});
    void LoadMoneyBtnData(std::string_view dataPath, const engine::Action& onLoadComplete = {});
    void LoadDecorateValueData(std::string_view dataPath, const engine::Action& onLoadComplete = {});
    void LoadRaceLevelData(std::string_view dataPath, const engine::Action& onLoadComplete = {});

    // A level beyond either end of a table gives the row at that end.
    const HandBtnData& GetHandBtnData(int idx) const;
    const FootBtnData& GetFootBtnData(int idx) const;
    const MoneyBtnData& GetMoneyBtnData(int idx) const;

    int decorateNum() const { return static_cast<int>(_lstDecorateValueData.size()); }
    const DecorateValueData& GetDecorateValueData(int idx) const { return _lstDecorateValueData.at(idx); }
    int raceNums() const { return static_cast<int>(_lstRaceLevelData.size()); }
    /// The rival who is next.
    const RaceLevelData& GetRaceLevelData() const;

    /// Whether the one-based `lv` is the theme's highest level or the table's last.
    bool IsMaxLv(BtnType type, int lv, int maxLv) const;
    /// Holds the zero-based `lv` at or below both of those.
    int CorrectionLevel(BtnType type, int lv, int maxLv) const;

protected:
    void OnWake() override;

private:
    /// Empty for what is no button.
    std::optional<int> RowCount(BtnType type) const;

    static inline engine::Ref<GameDataManager> _inst;

    std::vector<HandBtnData> _lstHandBtnData;
    std::vector<FootBtnData> _lstFootBtnData;
    std::vector<MoneyBtnData> _lstMoneyBtnData;
    std::vector<DecorateValueData> _lstDecorateValueData;
    std::vector<RaceLevelData> _lstRaceLevelData;
};

} // namespace pumvale
