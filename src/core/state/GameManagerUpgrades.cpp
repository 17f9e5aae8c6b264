/*
 * Keeps the levels of the three upgrade buttons and works out what depends on them: the highest
 * level, the cost, the current table rows and whether adverts are offered. Levels are stored
 * zero-based, but the checks for the highest level, the advert thresholds and the analytics count
 * from one, hence the many additions of 1. BtnLvUp is the main path: it raises and caps the level,
 * refreshes the advert flags, saves, and only then tells listeners.
 */
#include "core/config/PrefsDef.h"
#include "core/effects/EmojiPlayer.h"
#include "core/state/Amount.h"
#include "core/state/GameManager.h"
#include "core/state/SavedProgress.h"
#include "core/tables/GameDataManager.h"
#include "foundation/base/MsgType.h"
#include "foundation/storage/PrefsJsonUtil.h"
#include "foundation/ui/WindowManager.h"
#include "services/analytics/AnalysticsUtil.h"
#include "ui/WindowId.h"

namespace pumvale {

namespace {

// The size of this array is also the size of the level list, which is indexed by the enum's value.
// The buttons must therefore keep the values from 0 upwards without a gap.
constexpr std::array BUTTONS{BtnType::Money, BtnType::Hand, BtnType::Foot};

// The one-based levels from which adverts are offered.
constexpr int RIGHT_COLUMN_LEVEL = 5;
constexpr int LEFT_COLUMN_LEVEL = 10;
// Compared with the sum of all three one-based levels. That sum starts at 3, so two upgrades on
// any buttons reach it.
constexpr int BUTTON_AD_LEVEL_SUM = 5;

} // namespace

void GameManager::InitBtnLv() {
    _gameTheme = SavedProgress::theme(); // The highest levels depend on it.
    _lstBtnLv = PrefsJsonUtil::GetList<int>(PrefsDef::BUTTON_LV).value_or(std::vector<int>());
    // A short or absent list is filled up with level 0 and a long one is cut, so the checked
    // lookups in BtnLv succeed. The loop then caps each saved level to the present tables and
    // theme.
    _lstBtnLv.resize(BUTTONS.size());
    for (const BtnType type : BUTTONS) SetBtnLv(type, BtnLv(type));
    CheckShowBtnAD();
}

void GameManager::ResetBtnLv() {
    _lstBtnLv.assign(BUTTONS.size(), 0);
    PrefsJsonUtil::SetList(PrefsDef::BUTTON_LV, _lstBtnLv);
}

int GameManager::BtnLv(BtnType type) const {
    return _lstBtnLv.at(static_cast<int>(type));
}

void GameManager::SetBtnLv(BtnType type, int lv) {
    // CorrectionLevel only caps from above; the outer maximum lifts a negative level to 0.
    _lstBtnLv.at(static_cast<int>(type)) = std::max(0, GameDataManager::Inst().CorrectionLevel(type, lv, GetMaxLv(type)));
}

int GameManager::GetMaxLv(BtnType type) const {
    // Without configured levels only the length of the table limits a button.
    if (_maxLevel.empty()) return MAX_AMOUNT;
    const engine::IVec3 levels = _maxLevel[ThemeIndex(_gameTheme)];
    return type == BtnType::Foot ? levels.z : type == BtnType::Hand ? levels.y : levels.x;
}

// Gives two answers: the one-based level through `lv`, and whether it is the highest as the
// result.
bool GameManager::GetBtnLv(BtnType type, int& lv) const {
    lv = BtnLv(type) + 1;
    return IsMaxLv(type);
}

bool GameManager::IsMaxLv(BtnType type) const {
    return GameDataManager::Inst().IsMaxLv(type, BtnLv(type) + 1, GetMaxLv(type));
}

bool GameManager::IsEveryBtnAtMax() const {
    return std::ranges::all_of(BUTTONS, [this](BtnType type) { return IsMaxLv(type); });
}

void GameManager::BtnLvUp(BtnType type, int lv, bool showFx) {
    SavedProgress::MarkFirst(PrefsDef::FIRST_LVUP);
    // Kept because the cap may swallow part of the rise. From level 8 with a cap of 9, asking for
    // 3 more gains 1, and that 1 is what the effect counts.
    const int oldLv = BtnLv(type);
    SetBtnLv(type, AmountSum(oldLv, lv));
    if (IsEveryBtnAtMax()) popupType = PopupType::Doping;
    CheckShowBtnAD();
    PrefsJsonUtil::SetList(PrefsDef::BUTTON_LV, _lstBtnLv);
    MsgType::BUTTON_LV_UP(type);

    if (showFx)
        EmojiPlayer::inst()->PlayLvUp(type);
    else
        EmojiPlayer::inst()->AddPlayLvUpCount(static_cast<int>(type), BtnLv(type) - oldLv);
    AnalysticsUtil::PowerUp(static_cast<int>(type) + 1, BtnLv(type) + 1);
    // The order of the two tests matters: the mark is only set once the flag is up, otherwise the
    // first upgrade would use it up without opening the window.
    if (_showAD_ten && SavedProgress::MarkFirst(PrefsDef::FIRST_RATE_US)) WindowManager::Open(WindowId::RATE_US);
}

void GameManager::CheckShowBtnAD() {
    int sum = 0;
    for (const BtnType type : BUTTONS) {
        const int level = BtnLv(type) + 1;
        // The exchange raises the flag and returns its old value, so the message goes out only
        // when the level is first reached. Below that level the flag is not touched.
        if (level >= RIGHT_COLUMN_LEVEL && !std::exchange(_showAD, true)) MsgType::SHOW_AD_5();
        if (level >= LEFT_COLUMN_LEVEL && !std::exchange(_showAD_ten, true)) MsgType::SHOW_AD_10();
        sum += level;
        if (sum >= BUTTON_AD_LEVEL_SUM) _showBtnAd = true;
    }
}

bool GameManager::showAD() {
    return inst() && inst()->_showAD;
}

bool GameManager::showAD_ten() {
    return inst() && inst()->_showAD_ten;
}

int GameManager::GetBtnCost(BtnType type, int lv) const {
    const GameDataManager& tables = GameDataManager::Inst();
    switch (type) {
    case BtnType::Money: return tables.GetMoneyBtnData(lv).cost;
    case BtnType::Hand: return tables.GetHandBtnData(lv).cost;
    case BtnType::Foot: return tables.GetFootBtnData(lv).cost;
    default: return 0;
    }
}

const MoneyBtnData& GameManager::GetMoneyBtnData() const {
    return GameDataManager::Inst().GetMoneyBtnData(BtnLv(BtnType::Money));
}

const HandBtnData& GameManager::GetHandBtnData() const {
    return GameDataManager::Inst().GetHandBtnData(BtnLv(BtnType::Hand));
}

const FootBtnData& GameManager::GetFootBtnData() const {
    return GameDataManager::Inst().GetFootBtnData(BtnLv(BtnType::Foot));
}

// Roughly what one bar of fatigue earns.
int GameManager::GetInsertAdMoney() const {
    const float ticksPerSecond = GetHandBtnData().maxFitnessSpeed * 2;
    // Fatigue runs to 100. With a maxFitnessSpeed of 1.5, a fatigueUpSpeed of 4 and a money value
    // of 10, there are 3 ticks a second for 25 seconds, and the result is 3 * 0.8 * 25 * 20 =
    // 1200.
    const float secondsUntilRest = 100 / GetFootBtnData().fatigueUpSpeed;
    return ToAmount(ticksPerSecond * 0.8 * secondsUntilRest * (GetMoneyBtnData().money * 2.0));
}

} // namespace pumvale
