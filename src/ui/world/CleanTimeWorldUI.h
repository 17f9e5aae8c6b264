#pragma once

#include "foundation/ui/QuonWorldUIProbe.h"

namespace pumvale {

namespace UI::GameScene {
class UICleanTimeCom;
}

/// The ring that fills while somebody works at a spot. Field: `uiType`, the picture in the ring (0 clean, 1 repair, 2 cure, 3 mediate).
class CleanTimeWorldUI final : public BillboardWorldUIProbe {
public:
    /// Shows the ring at rest.
    void ShowUI();
    /// Fills it by `cleanSpeed` percent a second, from where it stands. When it is full it hides, and calls back.
    void CleanCD(float cleanSpeed, engine::Action onComplete);
    void ChangeCD(float cleanSpeed) { _cleanSpeed = cleanSpeed; }
    /// Stops the filling. The ring keeps its look.
    void HideUI();
    /// Takes the ring away, and forgets how far it had filled.
    void Cancel();

    void Describe(engine::Fields& field) override;

private:
    void OnUICreated() override;
    void OnUpdate() override;
    void UpdateRing();

    int _uiType = 0;
    float _cleanSpeed = 0;
    /// In percent.
    float _fillAmount = 0;
    engine::Ref<UI::GameScene::UICleanTimeCom> _uiTimer;
    engine::Action _onCutTicketComplete;
};

} // namespace pumvale
