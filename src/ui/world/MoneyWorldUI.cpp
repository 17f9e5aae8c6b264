/*
 * Floats an amount upwards, and pays it when the movement ends. Init and OnUICreated can come in
 * either order: whichever finds both the amount and the UI calls Show, whose sequence ends in Pay.
 */
#include "ui/world/MoneyWorldUI.h"

#include "core/state/GameManager.h"
#include "engine/base/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/ObjectPooler.h"
#include "foundation/sound/SoundCache.h"
#include "ui/gamescene/UIMoneyCom.h"

namespace pumvale {

namespace {

// Targets on the Y axis: it climbs to 6.5, sinks back to 6.25, and the money arrives 1 s after the
// start.
constexpr float PEAK_HEIGHT = 6.5f, RISE_SECONDS = 0.9f;
constexpr float END_HEIGHT = 6.25f, SETTLE_SECONDS = 0.1f;

} // namespace

void MoneyWorldUI::Describe(engine::Fields& field) {
    BillboardWorldUIProbe::Describe(field);
    field("money", _money);
}

void MoneyWorldUI::OnUICreated() {
    _uiMoneyCom = _ui.As<UI::GameScene::UIMoneyCom>();
    if (_money != 0 && !_sequence) Show();
}

void MoneyWorldUI::Init(int money) {
    _money = money;
    if (_uiMoneyCom) Show();
}

void MoneyWorldUI::Show() {
    using namespace engine::tween;
    _uiMoneyCom->txtMoney->SetVar("value", _money);
    _uiMoneyCom->tlShow->Play();
    // A second Init must not leave two sequences moving the same transform.
    engine::Kill(_sequence);
    _sequence = engine::Sequence::Start(*this)
                    .Append(Move(transform(), Axis::Y, PEAK_HEIGHT, RISE_SECONDS))
                    .Append(Move(transform(), Axis::Y, END_HEIGHT, SETTLE_SECONDS).SetEase(engine::Ease::Linear))
                    .OnComplete({this, &MoneyWorldUI::Pay});
}

void MoneyWorldUI::Pay() {
    // The amount is left at 0, so a pooled object doesn't carry a paid sum into its next use.
    GameManager::inst()->AddMoney(std::exchange(_money, 0));
    SoundCache::PlayOneShot(SoundCache::moneyIn);
    ObjectPooler::inst()->PutBack2Pool(ObjectPoolerTags::MONEYUI, &object());
}

} // namespace pumvale
