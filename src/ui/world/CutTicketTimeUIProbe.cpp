/*
 * Runs a countdown that empties a dial and then calls back. CutTicketCD restarts it, OnUpdate adds
 * the time while the dial is visible, and UpdateClock draws or finishes.
 */
#include "ui/world/CutTicketTimeUIProbe.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "ui/gamescene/UICutTicketTimeCom.h"

namespace pumvale {

void CutTicketTimeUIProbe::OnUICreated() {
    _uiTimer = _ui.As<UI::GameScene::UICutTicketTimeCom>();
    Align2Global();
}

void CutTicketTimeUIProbe::CutTicketCD(float totalTime, engine::Action onComplete) {
    _totalTime = totalTime;
    _onCutTicketComplete = std::move(onComplete);
    _passTime = 0;
    if (ui()) UpdateClock();
}

void CutTicketTimeUIProbe::OnUpdate() {
    if (!_uiTimer || !_uiTimer->visible()) return;
    _passTime += engine::Time::delta();
    UpdateClock();
}

void CutTicketTimeUIProbe::UpdateClock() {
    const bool isRunning = _passTime < _totalTime;
    _uiTimer->SetVisible(isRunning);
    // The callback is taken out before it runs, so it fires once, and one that starts a new
    // countdown doesn't have its own callback wiped.
    if (!isRunning) return std::exchange(_onCutTicketComplete, {})();

    // With 1 of 4 s passed, 0.75 is left. A total of 0 has already returned above, so it never
    // divides here.
    _uiTimer->imgProgress->SetFillAmount(1 - _passTime / _totalTime);
    Align2Global(); // Whoever carries it has walked to the desk since it was made.
    if (const engine::Camera* camera = engine::Camera::Main()) _uiTimer->displayObject().SetRotation(camera->transform().rotation());
}

} // namespace pumvale
