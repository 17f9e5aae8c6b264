#include "ui/currency/CurrencyItem.h"

#include "engine/tween/Tween.h"

namespace pumvale {

namespace {
constexpr float HOVER_SECONDS = 0.5f;
constexpr float FLIGHT_SECONDS = 0.33f;
} // namespace

void CurrencyItem::FlyMoney(engine::Vec2 from, engine::Vec2 to) {
    ui::Root& root = ui::Stage::root();
    root.AddChild(*this);
    SetPosition(root.GlobalToLocal(from));
    tlFly2->Play({this, &CurrencyItem::OnFlyEnd});
    TweenMove(root.GlobalToLocal(to), FLIGHT_SECONDS).SetEase(engine::Ease::InQuad).SetDelay(HOVER_SECONDS);
}

} // namespace pumvale
