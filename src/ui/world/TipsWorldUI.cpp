/*
 * Pops a bubble up from almost nothing to its own size, and keeps the chosen page for a UI that is
 * made later.
 */
#include "ui/world/TipsWorldUI.h"

#include "engine/base/Fields.h"
#include "engine/tween/Tweens.h"
#include "ui/gamescene/UITipsCom.h"

namespace pumvale {

namespace {

constexpr float START_SCALE = 0.01f;
constexpr float POP_SECONDS = 0.33f;

} // namespace

void TipsWorldUI::Describe(engine::Fields& field) {
    BillboardWorldUIProbe::Describe(field);
    field("ctrlIdx", _ctrlIdx);
}

void TipsWorldUI::OnUICreated() {
    _uiTipsCom = _ui.As<UI::GameScene::UITipsCom>();
    _uiTipsCom->ctrl->SetPage(_ctrlIdx);
}

void TipsWorldUI::ShowUI(int idx) {
    _ctrlIdx = idx;
    if (_uiTipsCom) _uiTipsCom->ctrl->SetPage(idx);
    ShowUI();
}

void TipsWorldUI::ShowUI() {
    // A pop cut short leaves an odd scale, which does no harm because the target was noted in
    // OnWake.
    engine::Kill(_tlShow);
    object().SetActive(true);
    transform().SetLocalScale(engine::Vec3(START_SCALE));
    _tlShow = engine::tween::Scale(transform(), _orginScale, POP_SECONDS);
}

} // namespace pumvale
