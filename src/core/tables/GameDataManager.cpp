/*
 * Loads the balance tables from JSON and answers questions about rows and level limits. Each table
 * has to be loaded before its rows are asked for; the Load methods share LoadTable, and the row
 * getters clamp the index. Row counts and the theme's highest level together limit an upgrade,
 * once as a yes or no in IsMaxLv and once as a cap in CorrectionLevel.
 */
#include "core/tables/GameDataManager.h"

#include "core/state/SavedProgress.h"
#include "engine/base/Fields.h"
#include "foundation/extend/Collections.h"

#include <fmt/core.h>

namespace pumvale {

using QuonListExtend::ClampedAt;

namespace {

// Rows are parsed and counted in a local list first, so a table that fails leaves the one already
// loaded in place. The callback runs last and can read the new rows.
template <class Row>
void LoadTable(std::vector<Row>& table, std::string_view path, const engine::Action& onLoadComplete, int minRows = 1) {
    const auto file = engine::Resources::Require<engine::TextAsset>(path);
    auto rows = engine::FromJsonText<std::vector<Row>>(file->text, file->name);
    if (std::ssize(rows) < minRows) throw engine::DataError(fmt::format("{}: {} rows, needs {}", file->name, rows.size(), minRows));
    table = std::move(rows);
    onLoadComplete();
}

} // namespace

GameDataManager& GameDataManager::Inst() {
    // The new component enters itself in `_inst` when it wakes, and later calls then return that
    // one.
    return _inst ? *_inst : engine::SceneObject::Create("GameDataManager").AddComponent<GameDataManager>();
}

void GameDataManager::OnWake() {
    // A second instance destroys its own object and leaves before it can replace the first.
    if (_inst) return object().Destroy();
    _inst = this;
    object().KeepAcrossLoads();
}

void GameDataManager::LoadHandBtnData(std::string_view dataPath, const engine::Action& onLoadComplete) {
    LoadTable(_lstHandBtnData, dataPath, onLoadComplete);
}

void GameDataManager::LoadFootBtnData(std::string_view dataPath, const engine::Action& onLoadComplete) {
    LoadTable(_lstFootBtnData, dataPath, onLoadComplete);
}

void GameDataManager::LoadMoneyBtnData(std::string_view dataPath, const engine::Action& onLoadComplete) {
    LoadTable(_lstMoneyBtnData, dataPath, onLoadComplete);
}

void GameDataManager::LoadDecorateValueData(std::string_view dataPath, const engine::Action& onLoadComplete) {
    // Saved progress allows decoration indexes up to DECORATION_COUNT - 1, and
    // GetDecorateValueData does not clamp, so a shorter table is refused here.
    LoadTable(_lstDecorateValueData, dataPath, onLoadComplete, SavedProgress::DECORATION_COUNT);
}

void GameDataManager::LoadRaceLevelData(std::string_view dataPath, const engine::Action& onLoadComplete) {
    LoadTable(_lstRaceLevelData, dataPath, onLoadComplete);
}

const HandBtnData& GameDataManager::GetHandBtnData(int idx) const {
    return ClampedAt(_lstHandBtnData, idx);
}

const FootBtnData& GameDataManager::GetFootBtnData(int idx) const {
    return ClampedAt(_lstFootBtnData, idx);
}

const MoneyBtnData& GameDataManager::GetMoneyBtnData(int idx) const {
    return ClampedAt(_lstMoneyBtnData, idx);
}

const RaceLevelData& GameDataManager::GetRaceLevelData() const {
    // Once all rivals are beaten the index equals the row count, and the clamp serves the last
    // rival again.
    return ClampedAt(_lstRaceLevelData, SavedProgress::raceAiIdx());
}

std::optional<int> GameDataManager::RowCount(BtnType type) const {
    switch (type) {
    case BtnType::Money: return _lstMoneyBtnData.size();
    case BtnType::Hand: return _lstHandBtnData.size();
    case BtnType::Foot: return _lstFootBtnData.size();
    default: return std::nullopt;
    }
}

bool GameDataManager::IsMaxLv(BtnType type, int lv, int maxLv) const {
    const std::optional<int> rows = RowCount(type);
    // The level counts from one here, so with 10 rows the last is 10. What is no button counts as
    // being at its highest.
    return !rows || lv >= maxLv || lv == *rows;
}

int GameDataManager::CorrectionLevel(BtnType type, int lv, int maxLv) const {
    const std::optional<int> rows = RowCount(type);
    // The level counts from zero here, hence the two subtractions. Level 12 with 10 rows and a
    // highest level of 8 gives min(12, 9, 7) = 7. There is no lower bound; SetBtnLv adds it.
    return rows ? std::min({lv, *rows - 1, maxLv - 1}) : lv;
}

} // namespace pumvale
