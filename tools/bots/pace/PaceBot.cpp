/*
 * Plays one theme as a loop of single decisions and measures its pace on the way. Each turn goes
 * back to the workout and then races if the power suffices, trains if the cheapest offer is too
 * dear, or buys it. The steps share the record, which they fill in as they go, and the training
 * time, which grows over TrainFor calls until Buy takes it.
 */
#include "bots/pace/PaceBot.h"

#include "core/config/PrefsDef.h"
#include "core/state/GameManager.h"
#include "core/state/SavedProgress.h"
#include "core/tables/GameDataManager.h"
#include "foundation/storage/PrefsJsonUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace bots {

using namespace pumvale;

namespace {

// In seconds of the player's clock; it ends a theme that never comes to a close.
constexpr double GIVE_UP_AFTER = 3600;
constexpr double GLANCE = 0.2;
/// Longer than a rest and the wait for the next pay.
constexpr double IDLE_LIMIT = 3;

GameManager& Game() {
    return *GameManager::inst();
}

} // namespace

PaceRecord PaceBot::PlayTheme(std::size_t maxRaces) {
    _player.StartUp();
    // Taken after StartUp, so that starting the game does not count towards the pace.
    _themeStart = _player.now();
    const ThemeType theme = Game().gameTheme();
    _record = {.theme = static_cast<int>(theme)};

    // The theme is read anew each turn, so the race that changes it is the last one in this
    // record.
    while (Game().gameTheme() == theme && _record.races.size() < maxRaces) {
        if (elapsed() > GIVE_UP_AFTER) throw std::runtime_error("the theme does not end");
        _player.BackToWorkout();
        const std::optional<Purchase> next = Cheapest();
        if (_player.power() >= _player.rivalPower())
            Race();
        else if (!next)
            throw std::runtime_error("nothing is left to buy, and the rival is still stronger");
        else if (Game().money() < next->price)
            TrainFor(next->price);
        else
            Buy(*next);
    }
    _record.length = elapsed();
    return _record;
}

// Offers the three buttons and the next decoration, and gives nothing when all are used up. At
// equal prices the first in the list wins, so buttons come before the decoration.
std::optional<PaceBot::Purchase> PaceBot::Cheapest() {
    std::vector<Purchase> offers;
    for (const auto& [type, button] : {std::pair(BtnType::Money, WorkoutPlayer::MONEY_BUTTON),
                                       {BtnType::Hand, WorkoutPlayer::HAND_BUTTON},
                                       {BtnType::Foot, WorkoutPlayer::FOOT_BUTTON}}) {
        if (int level = 0; !Game().GetBtnLv(type, level))
            offers.push_back({fmt::format("{} {}", engine::EnumName(type), level + 1), Game().GetBtnCost(type, level), button});
    }
    // Decorations come one after another: with index 3 as the latest, only 4 is on offer.
    if (const int next = SavedProgress::decorateItemIdx() + 1; next < SavedProgress::DECORATION_COUNT) {
        const DecorateValueData& row = GameDataManager::Inst().GetDecorateValueData(next);
        offers.push_back({std::string(engine::EnumName(row.decorateType)), row.cost});
    }
    if (offers.empty()) return std::nullopt;
    return std::ranges::min(offers, {}, &Purchase::price);
}

// May return before the price is reached, after an interruption or when pay stops; PlayTheme then
// decides again and comes back here if need be.
void PaceBot::TrainFor(int price) {
    const double start = _player.now();
    _player.Press(WorkoutPlayer::TRAINING_AREA);
    // A finger that came down during a rest is not heard, so it lets go when no money comes.
    for (double paidAt = start; Game().money() < price && !_player.IsInterrupted() && _player.now() - paidAt < IDLE_LIMIT;) {
        const int before = Game().money();
        _player.Wait(GLANCE);
        if (Game().money() > before) paidAt = _player.now();
    }
    _player.Release();
    // Added up, not set, as training may come in pieces: 12 s, a break and 8 s make 20 s for one
    // purchase.
    _training += _player.now() - start;
}

void PaceBot::Buy(const Purchase& purchase) {
    if (purchase.button.empty())
        _player.BuyDecoration(SavedProgress::decorateItemIdx() + 1);
    else
        _player.Tap(purchase.button);
    Print(fmt::format("buys {} for {}", purchase.name, purchase.price));

    if (_record.firstTraining == 0) _record.firstTraining = _training;
    // The exchange also sets the sum to 0, so the next purchase starts its own.
    _record.longestTraining = std::max(_record.longestTraining, std::exchange(_training, 0));
}

void PaceBot::Race() {
    // Read before the race, because a win is known only by this index having changed afterwards.
    const int rival = SavedProgress::raceAiIdx();
    const int rivalPower = _player.rivalPower();
    const auto muscles = PrefsJsonUtil::GetList<int>(PrefsDef::PLAYER_MUSCLE_DATA);
    // Overwritten at every race, so the record keeps the state of the last one.
    _record.weakestMuscle = muscles ? std::ranges::min(*muscles) : 0;
    _record.decorations = SavedProgress::decorateItemIdx() + 1;

    _player.EnterRace();
    const double length = _player.FinishRace();
    const bool isWin = SavedProgress::raceAiIdx() != rival;
    _record.races.push_back({elapsed(), length, isWin});
    Print(fmt::format("{} rival {} of power {} in {:.1f} s", isWin ? "BEATS" : "LOSES TO", rival + 1, rivalPower, length));
    _player.LeaveSettlement();
}

void PaceBot::Print(std::string_view event) const {
    const auto seconds = static_cast<int>(elapsed());
    // Minutes and padded seconds: 184 s is shown as 3:04.
    fmt::print("theme {}  {:2}:{:02}  power {:3}  {}\n", _record.theme, seconds / 60, seconds % 60, _player.power(), event);
}

} // namespace bots
