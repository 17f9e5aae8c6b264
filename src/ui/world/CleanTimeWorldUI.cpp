/*
 * Drives a ring whose fill is kept in percent and grows with time. CleanCD supplies the speed and
 * the callback, OnUpdate adds to the fill, and UpdateRing draws it or, at 100, hides the ring and
 * calls back.
 */
#include "ui/world/CleanTimeWorldUI.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "ui/gamescene/UICleanTimeCom.h"

namespace pumvale {

void CleanTimeWorldUI::Describe(engine::Fields& field) {
    BillboardWorldUIProbe::Describe(field);
    field("uiType", _uiType);
}

void CleanTimeWorldUI::OnUICreated() {
    _uiTimer = _ui.As<UI::GameScene::UICleanTimeCom>();
    _uiTimer->bar->SetFillAmount(0);
    _uiTimer->ctrlType->SetPage(_uiType);
}

void CleanTimeWorldUI::ShowUI() {
    _cleanSpeed = 0;
    if (!object().activeSelf()) return object().SetActive(true);
    if (!_uiTimer) return;
    _uiTimer->bar->SetFillAmount(0);
    _uiTimer->SetVisible(true);
}

void CleanTimeWorldUI::CleanCD(float cleanSpeed, engine::Action onComplete) {
    _cleanSpeed = cleanSpeed;
    _onCutTicketComplete = std::move(onComplete);
    if (ui()) UpdateRing();
}

void CleanTimeWorldUI::HideUI() {
    _onCutTicketComplete = {};
    _cleanSpeed = 0;
}

void CleanTimeWorldUI::Cancel() {
    HideUI();
    _fillAmount = 0;
    if (_uiTimer) _uiTimer->bar->SetFillAmount(0);
    object().SetActive(false);
}

void CleanTimeWorldUI::OnUpdate() {
    // A speed of 0 is a pause: the fill stays, and the next CleanCD goes on from it.
    if (!_uiTimer || !_uiTimer->visible() || _cleanSpeed == 0) return;
    _fillAmount += engine::Time::delta() * _cleanSpeed;
    UpdateRing();
}

void CleanTimeWorldUI::UpdateRing() {
    // At 25 percent a second, 2 s give 50, drawn as 0.5; after 4 s this reaches 1.
    const float done = _fillAmount / 100;
    _uiTimer->SetVisible(done < 1);
    if (done < 1) return _uiTimer->bar->SetFillAmount(done);

    // Reset before the callback, or a CleanCD made inside it would find the ring full and finish
    // again at once.
    _fillAmount = 0;
    _uiTimer->bar->SetFillAmount(0);                        // For the next time that its object is switched on.
    const engine::Action onComplete = _onCutTicketComplete; // It may well call HideUI.
    onComplete();
}

} // namespace pumvale
