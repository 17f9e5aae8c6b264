/*
 * Shows a currency amount and rolls it to its new value on each change event. FlyIn must come
 * before that event, because it sets the shared delay which OnCoinChange reads.
 */
#include "ui/currency/CurrencyCom.h"

#include "core/state/GameManager.h"
#include "engine/base/Random.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "foundation/format/NumberFormat.h"
#include "ui/currency/TweenTraverser.h"

#include <algorithm>
#include <array>

namespace pumvale {

namespace {

constexpr float ROLL_SECONDS = 0.33f;
/// How long the roll waits for the items of a burst.
constexpr float BURST_ROLL_DELAY = 1;
constexpr float BURST_SECONDS = 0.5f;
constexpr float BURST_RADIUS = 100;

// Only exact gains use the table: 60 gives 15 items, but 61 gives 20 and 7 gives 7.
int ItemsFor(int gain) {
    constexpr int MAX_UNLISTED = 20;
    constexpr std::array<std::pair<int, int>, 7> LISTED{{{10, 5}, {20, 8}, {30, 10}, {60, 15}, {90, 20}, {200, 25}, {500, 30}}};
    const auto listed = std::ranges::find(LISTED, gain, &std::pair<int, int>::first);
    return listed != LISTED.end() ? listed->second : std::min(gain, MAX_UNLISTED);
}

engine::Vec2 StageCentre() {
    return ui::Stage::size() / 2.0f;
}

} // namespace

void CurrencyCom::Currency::FlyIn(int gain) {
    delay2PlayValueChange = BURST_ROLL_DELAY;
    // The start point is captured by value, so resetting posLastBuy below does not move items
    // still to be launched.
    const auto launch = [fly = flyItem, from = posLastBuy, to = posGlobal2FlyIn()] {
        fly(from + engine::Random::InsideUnitCircle() * BURST_RADIUS, to);
    };
    if (gain > 0) TweenTraverser::To(1, ItemsFor(gain), BURST_SECONDS, calleeInt2Void::Unowned(launch), engine::Ease::Linear, false);
    posLastBuy = StageCentre();
}

engine::Vec2 CurrencyCom::Currency::posGlobal2FlyIn() const {
    // Without a counter, items head for a screen corner, or for the origin if there is no camera
    // either.
    if (!counters.empty()) return counters.back()->FetchGlobalPos2FlyIn();
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? engine::Vec2(camera->ScreenToWorld({0, engine::Screen::height(), 0})) : engine::Vec2(0);
}

void CurrencyCom::ConstructFromXML() {
    currency().counters.emplace_back(this);
    currency().changed += {this, &CurrencyCom::OnCoinChange};
    currency().posLastBuy = StageCentre();
    UpdateCurMoney();
}

void CurrencyCom::Dispose() {
    std::erase(currency().counters, this);
    Label::Dispose();
}

void CurrencyCom::UpdateCurMoney() {
    _curCount = held();
    ShowCount(_curCount);
    currency().delay2PlayValueChange = 0;
}

void CurrencyCom::OnCoinChange() {
    // From 100 to 150, the text restarts at 100 and rolls to 150. The old roll is killed so that
    // two never write the text at once.
    const int from = std::exchange(_curCount, held());
    ShowCount(from);
    engine::Kill(_twCount);
    _twCount = engine::tween::Value(*this, from, _curCount, ROLL_SECONDS, [this](int count) { ShowCount(count); })
                   .SetEase(engine::Ease::Linear)
                   .SetDelay(currency().delay2PlayValueChange)
                   .OnComplete({this, &CurrencyCom::UpdateCurMoney});
}

int CurrencyCom::held() const {
    return (*GameManager::inst().*currency().held)();
}

void CurrencyCom::ShowCount(int count) {
    SetText(QuonIntExtend::FormatToKMB(count));
}

} // namespace pumvale
