/*
 * Runs the life cycle of the saved game: start, theme loading, the end of a race series, the
 * choice of popup offers, and saving. `OnWake` loads the saved state and then the theme's level,
 * after which `EnterGame` begins the workout. At the end of a series `EndSeries` writes the next
 * theme to the settings, and `ChangeTheme` later brings the running game there. Most changes to
 * records only set `_isDirty`, which `AutoSave` checks on a timer.
 */
#include "core/state/GameManager.h"

#include "core/boot/Essential.h"
#include "core/config/PrefsDef.h"
#include "core/race/RaceManager.h"
#include "core/state/AdGlobalBuffer.h"
#include "core/state/Amount.h"
#include "core/state/SavedProgress.h"
#include "core/tables/GameDataManager.h"
#include "core/workout/FitnessPlayer.h"
#include "core/workout/FitnessRides.h"
#include "core/workout/PumvaleManager.h"
#include "engine/app/Application.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Timers.h"
#include "foundation/base/MsgType.h"
#include "services/analytics/AnalysticsUtil.h"
#include "services/sdk/RmtCfg.h"
#include "ui/hud/PumvaleFrameWindow.h"

#include <fmt/core.h>

#include <numeric>

namespace pumvale {

using engine::Settings;

namespace {

constexpr float AUTOSAVE_INTERVAL = 5;

// `Max` only marks the end of the enum, so the theme before it wraps round to `Squat_Swim`.
ThemeType NextTheme(ThemeType theme) {
    const auto next = static_cast<ThemeType>(static_cast<int>(theme) + 1);
    return next == ThemeType::Max ? ThemeType::Squat_Swim : next;
}

} // namespace

void GameManager::Describe(engine::Fields& field) {
    field.Required("strUnlockSlot", _strUnlockSlot);
    field("arrMoneyValue", _arrMoneyValue);
    field("arrStarLvPrice", _arrStarLvPrice);
    field("popupWeight", _popupWeight);
    field("levelObjs", _levelObjs);
    field("maxLevel", _maxLevel);
    field.Check(std::ranges::all_of(_arrMoneyValue, [](int value) { return value > 0; }), "every entry of arrMoneyValue must be above 0");
    // `LoadGameTheme` indexes this list by theme without a further test, so a partly filled list
    // is refused here. An empty one means that no level is made.
    field.Check(_levelObjs.empty() || _levelObjs.size() == THEME_COUNT, "levelObjs needs a level for each theme");
    field.Check(_maxLevel.empty() || _maxLevel.size() == THEME_COUNT, "maxLevel needs an entry for each theme");
}

void GameManager::OnWake() {
    SingletonMonoBase::OnWake();
    engine::Application::onQuitPayOwed += {this, &GameManager::OnQuitPayOwed};
    engine::Application::onQuitSave += {this, &GameManager::ForceSave};
    Essential([this] {
        AdGlobalBuffer::inst().Init();
        // The money must be loaded before an owed prize is paid. Otherwise the prize would be
        // added to 0, and that sum would be saved over the player's money.
        InitMoney();
        // The last run ended before it paid a race's prize.
        PayOwedRacePrize();
        InitBtnLv();
        InitAllRidesInst();
        InitItem();
        InitNpcInfo();
        LoadGameTheme();
    });
}

void GameManager::OnStart() {
    _heart_time = std::max(0.0f, Settings::GetFloat(PrefsDef::HEART_TIME));
    Settings::SaveLazily(PrefsDef::HEART_TIME);
    engine::ui::Timers::Every(AUTOSAVE_INTERVAL, {this, &GameManager::AutoSave});
    if (SavedProgress::MarkFirst(PrefsDef::FIRST_SCENE)) AnalysticsUtil::FirstScene();
}

void GameManager::OnUpdate() {
    // The total is a double because a float near 300,000 moves in steps of about 0.03, so a frame
    // of 0.01 seconds would add nothing.
    _heart_time += engine::Time::delta();
    Settings::SetFloat(PrefsDef::HEART_TIME, heart_time());
}

void GameManager::LoadGameTheme() {
    _gameTheme = SavedProgress::theme();
    // Any theme but the first turns on all three flags for videos, whatever the player's other
    // progress.
    if (_gameTheme != ThemeType::Squat_Swim) {
        _showAD_ten = _showBtnAd = _showAD = true;
        MsgType::SHOW_AD_5();
        MsgType::SHOW_AD_10();
    }

    const int number = static_cast<int>(_gameTheme);
    GameDataManager::Inst().LoadDecorateValueData(fmt::format("{}{}", JsonPathTag::DECORATE_DATA, number));
    GameDataManager::Inst().LoadRaceLevelData(fmt::format("{}{}", JsonPathTag::RACE_LEVEL_DATA, number));
    if (!_levelObjs.empty()) _levelObj = _levelObjs[ThemeIndex(_gameTheme)].Instantiate(engine::Vec3(0), engine::NO_ROTATION);
    _gameReady = true;
}

void GameManager::EnterGame() {
    _gameReady = false;
    if (const auto workout = PumvaleManager::inst()) workout->Init();

    // While `FIRST_POPUP_WINDOW` is still 0 and the remote switch is on, the offer is fixed
    // instead of drawn.
    if (RmtCfg::inst().RmtOpenFreePopupWindow() && Settings::GetInt(PrefsDef::FIRST_POPUP_WINDOW) == 0)
        popupType = PopupType::Property;
    else
        RandomPopupAd();
}

bool GameManager::SettleRace(bool isWin) {
    // The level defaults to 1, so the first race stores 2, and a lost race counts as well.
    Settings::SetInt(PrefsDef::GYM_LEVEL, AmountSum(Settings::GetInt(PrefsDef::GYM_LEVEL, 1), 1));
    const bool isSeriesOver = isWin && SavedProgress::raceAiIdx() >= GameDataManager::Inst().raceNums();
    if (isSeriesOver) EndSeries();
    return isSeriesOver;
}

// Everything is saved in this one frame, so that a quit before `ChangeTheme` still starts the next theme from nothing.
void GameManager::EndSeries() {
    Settings::SetInt(PrefsDef::DECORATEITEM_IDX, -1);
    Settings::SetInt(PrefsDef::RACE_AI_IDX, 0);
    // Only the setting moves on. `_gameTheme` keeps the old theme until `LoadGameTheme` reads the
    // setting again.
    Settings::SetInt(PrefsDef::GAME_THEME, static_cast<int>(NextTheme(_gameTheme)));
    ResetBtnLv();
    FitnessPlayer::inst()->ResetMusclePower();
    FetchRidesInst(PumvaleManager::inst()->curFitnessRides()->idx()).skinId = 0;
    // The record was changed in place, so it is marked before `ClearMoney`, whose save then writes
    // the rides along with the money.
    InvalidateData();
    ClearMoney();
}

void GameManager::ChangeTheme() {
    InitMoney();
    MsgType::MONEY_CHANGE();
    FitnessPlayer::inst()->ResetMusclePower();
    ResetBtnLv();
    RaceManager::inst()->RecycleAssets();
    // The old level goes before `LoadGameTheme` puts the new one in `_levelObj`, after which it
    // could no longer be reached from here.
    _levelObj->DestroyImmediate();
    Essential([this] {
        LoadGameTheme();
        if (const auto hud = PumvaleFrameWindow::Inst()) hud->UpdateView();
    });
}

void GameManager::RandomPopupAd() {
    if (IsEveryBtnAtMax()) {
        popupType = PopupType::Doping;
        return;
    }

    // Race boosts, the last kind, are not offered until the player has tried one.
    std::span<const int> weights = _popupWeight;
    // Dropping the last weight shortens the range of the draw as well, so the other kinds keep
    // their proportions.
    if (!weights.empty() && Settings::GetInt(PrefsDef::FIRST_USE_PROPS) == 0) weights = weights.first(weights.size() - 1);

    int draw = engine::Random::Range(0, std::reduce(weights.begin(), weights.end()));
    // Each weight is taken off the draw until it falls below 0. With weights 20, 50, 30 and a draw
    // of 45, 25 is left after the first and -25 after the second, so index 1, `Money`, is chosen.
    // An empty list finds nothing and also gives `Money`.
    const auto chosen = std::ranges::find_if(weights, [&draw](int weight) { return (draw -= weight) < 0; });
    popupType = chosen == weights.end() ? PopupType::Money : static_cast<PopupType>(chosen - weights.begin());
}

void GameManager::AutoSave() {
    if (_isDirty) SaveRides();
}

void GameManager::ForceSave() {
    // A start that failed half way has nothing to add to what is saved.
    if (engine::Application::failure()) return;
    // Marking the data as changed makes `AutoSave` write even if a record was altered without
    // `InvalidateData`.
    InvalidateData();
    AutoSave();
}

void GameManager::OnQuitPayOwed() {
    if (!engine::Application::failure()) PayOwedRacePrize();
}

void GameManager::OnFocus(bool hasFocus) {
    if (hasFocus) return;
    // A mobile system may end an app in the background without a quit, so losing focus already
    // saves.
    ForceSave();
    if (const auto hud = PumvaleFrameWindow::Inst()) hud->OnAppFocusLost();
}

void GameManager::OnPause(bool paused) {
    if (paused) ForceSave();
}

void GameManager::OnDestroy() {
    // These match the two subscriptions in `OnWake`; without them the application's events would
    // still call a destroyed object.
    engine::Application::onQuitPayOwed -= {this, &GameManager::OnQuitPayOwed};
    engine::Application::onQuitSave -= {this, &GameManager::ForceSave};
    SingletonMonoBase::OnDestroy();
}

} // namespace pumvale
