#include "ui/currency/CurrencyItem.h"

#include "engine/tween/Tween.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/sound/SoundCache.h"

namespace pumvale {

namespace {
constexpr float HOVER_SECONDS = 0.5f;
constexpr float FLIGHT_SECONDS = 0.33f;
/// A burst lands an item every frame or so; closer together than this they ring as one.
constexpr float ARRIVE_SOUND_SECONDS = 0.05f;
} // namespace

void CurrencyItem::FlyMoney(engine::Vec2 from, engine::Vec2 to) {
    ui::Root& root = ui::Stage::root();
    root.AddChild(*this);
    SetPosition(root.GlobalToLocal(from));
    tlFly2->Play({this, &CurrencyItem::OnFlyEnd});
    TweenMove(root.GlobalToLocal(to), FLIGHT_SECONDS).SetEase(engine::Ease::InQuad).SetDelay(HOVER_SECONDS);
}

void CurrencyItem::OnFlyEnd() {
    SoundCache::PlayOneShotIntv(AssetManager::LoadNow<engine::AudioClip>("Sound/money_in"), 1, ARRIVE_SOUND_SECONDS);
    Dispose();
}

} // namespace pumvale
