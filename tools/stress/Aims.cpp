/*
 * Compares the money, the theme, the purchase messages and the settlement windows with what the
 * last look found, and names the moment that a change points to. `Guess` updates the remembered
 * values as it reads them, and `Look` passes on a guess only if it differs from the one before. It
 * must be called in every frame, or several changes would run into one.
 */
#include "stress/Aims.h"

#include "app/launch/Launch.h"
#include "core/config/PrefsDef.h"
#include "core/state/GameManager.h"
#include "engine/storage/Settings.h"
#include "foundation/base/MsgType.h"
#include "playtest/Widgets.h"

namespace stress {
namespace {

using pumvale::MsgType;

bool IsSettling() {
    const std::vector<std::string> windows = playtest::ShownWindows();
    return std::ranges::count(windows, "SETTLEMENT") + std::ranges::count(windows, "SETTLEMENT_POPUP") > 0;
}

} // namespace

AimFinder::AimFinder() : _theme(engine::Settings::GetInt(pumvale::PrefsDef::GAME_THEME)) {
    MsgType::RIDES_UNLOCKED += {this, [this] { _hasBought = true; }};
    MsgType::STAFF_LEVEL_UP += {this, [this] { _hasBought = true; }};
}

// Guesses of Paying, Paying, none, Paying come out as Paying, none, none, Paying.
std::optional<Aim> AimFinder::Look() {
    const std::optional<Aim> aim = Guess();
    // A payment into a pad, or a pile of notes, goes on for many frames; only its start counts.
    return aim == std::exchange(_last, aim) ? std::nullopt : aim;
}

std::optional<Aim> AimFinder::Guess() {
    const auto* game = pumvale::GameManager::inst().get();
    if (!game) return std::nullopt;
    const int money = game->money();
    // The first look at a game has no earlier amount and counts as no change, so the starting
    // money is not taken for a gain.
    const std::optional<int> moneyBefore = std::exchange(_money, money);
    const int moneyChange = moneyBefore ? money - *moneyBefore : 0;
    // The settlement closes in the frame in which it pays.
    const bool wasSettling = std::exchange(_isSettling, IsSettling());
    const int theme = engine::Settings::GetInt(pumvale::PrefsDef::GAME_THEME);

    if (std::exchange(_theme, theme) != theme) return Aim::Theme;
    if (std::exchange(_hasBought, false)) return Aim::Buying;
    if (moneyChange == 0) return std::nullopt;
    // In the gym every change of money counts. Elsewhere a loss is a purchase, and a gain counts
    // only if a settlement is open or was at the last look.
    if (pumvale::Launch::isGym()) return moneyChange > 0 ? Aim::Collecting : Aim::Paying;
    if (moneyChange < 0) return Aim::Buying;
    return wasSettling || _isSettling ? std::optional(Aim::Settling) : std::nullopt;
}

} // namespace stress
