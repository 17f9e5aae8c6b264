/*
 * Plays a short rise for each call of ShowUI, starting again from the height noted in OnStart. The
 * calls before the UI exists are dropped, not stored.
 */
#include "ui/world/PowerUpWorldUI.h"

#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "fmt/core.h"
#include "ui/gamescene/UIPowerUpCom.h"

namespace pumvale {

namespace {

constexpr float RISE_SECONDS = 0.75f;

} // namespace

void PowerUpWorldUI::OnStart() {
    _originY = transform().position().y;
    BillboardWorldUIProbe::OnStart();
}

void PowerUpWorldUI::OnUICreated() {
    _uiPowerUpCom = _ui.As<UI::GameScene::UIPowerUpCom>();
    _uiPowerUpCom->SetAlpha(0);
}

void PowerUpWorldUI::ShowUI(MuscleType muscle) {
    if (!_uiPowerUpCom) return;
    engine::Kill(_tlMove);
    // Only the height is reset, as the last rise left it too high; x and z stay where the object
    // is now.
    engine::Vec3 start = transform().position();
    start.y = _originY;
    transform().SetPosition(start);

    _uiPowerUpCom->ctrl->SetPage(static_cast<int>(muscle));
    // The number shown is drawn at random between 3 and 5, with one decimal, and isn't read from
    // the customer.
    _uiPowerUpCom->txtPower->SetVar("value", fmt::format("{:.1f}", engine::Random::Range(3.0f, 5.0f)));
    _uiPowerUpCom->tlShow->Play();
    const float top = _originY + static_cast<float>(engine::Random::Range(3, 5));
    _tlMove = engine::tween::Move(transform(), engine::tween::Axis::Y, top, RISE_SECONDS).SetEase(engine::Ease::Linear);
}

} // namespace pumvale
