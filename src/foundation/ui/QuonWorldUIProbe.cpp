/*
 * Puts one UI label on the world stage for a scene object and keeps it in step with that object.
 * OnStart creates the label at once or, while the stage has no root yet, subscribes and leaves it
 * to OnStageReady; ui() can make an earlier attempt. These routes meet in CreateUI, which does
 * nothing once _ui is set, so they may overlap.
 */
#include "foundation/ui/QuonWorldUIProbe.h"

#include "engine/render/Camera.h"
#include "foundation/extend/QuonTransformExt.h"
#include "foundation/ui/QuonWorldUIStageBase.h"

namespace pumvale {

void QuonWorldUIProbe::Describe(engine::Fields& field) {
    field("packageName", packageName);
    field("componentName", componentName);
    field("_useGlobalAlign", _useGlobalAlign);
    field("_sortingOrder", _sortingOrder);
}

void QuonWorldUIProbe::OnStart() {
    const auto stage = QuonWorldUIStageBase::inst();
    if (stage && !stage->isReady())
        stage->OnStageReady += {this, &QuonWorldUIProbe::OnStageReady};
    else
        CreateUI();
}

void QuonWorldUIProbe::OnStageReady() {
    StopWaitingForStage();
    CreateUI();
}

void QuonWorldUIProbe::StopWaitingForStage() {
    if (const auto stage = QuonWorldUIStageBase::inst()) stage->OnStageReady -= {this, &QuonWorldUIProbe::OnStageReady};
}

void QuonWorldUIProbe::OnDestroy() {
    StopWaitingForStage();
    if (_ui) _ui->Dispose();
    _hasDestory = true;
}

ui::Panel* QuonWorldUIProbe::ui() {
    CreateUI();
    return _ui;
}

void QuonWorldUIProbe::CreateUI() {
    const auto stage = QuonWorldUIStageBase::inst();
    // _hasDestory keeps a late ui() call from making a label after OnDestroy. A missing stage or
    // an empty name leaves _ui null, so a later call can try again.
    if (_ui || _hasDestory || !stage || packageName.empty() || componentName.empty()) return;
    _ui = stage->CreateUI(packageName, componentName, transform().position());
    if (!_ui) return;

    if (_useGlobalAlign)
        Align2Global();
    else
        _ui->displayObject().SetLocalEulerAngles({0, 0, -transform().eulerAngles().y}); // Clockwise in the stage's plane.
    _ui->displayObject().layer = object().layer;
    _ui->SetSortingOrder(_sortingOrder);
    OnUICreated();
    // Comes last because OnDisable may have run before there was a label to hide.
    SetUIVisible(object().activeInHierarchy());
}

void QuonWorldUIProbe::SetUIVisible(bool value) {
    if (_ui) _ui->SetVisible(value);
}

void QuonWorldUIProbe::Align2Global() {
    if (_ui) QuonTransformExt::SyncGlobal(_ui->displayObject(), object(), true);
}

void QuonWorldUIProbe::OnUpdateSource(std::span<const std::string> data) {
    if (isRunning() || _ui || data.size() < 3) return;
    packageName = data[0];
    componentName = data[2];
}

void BillboardWorldUIProbe::Describe(engine::Fields& field) {
    QuonWorldUIProbe::Describe(field);
    field("largestAt", _largestAt);
}

void BillboardWorldUIProbe::OnLateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera) transform().SetRotation(camera->transform().rotation());
    // Also puts the full scale back after frames in which the label was shrunk below.
    Align2Global();
    if (!camera || !_ui) return;

    const float depth = glm::dot(transform().position() - camera->transform().position(), camera->transform().forward());
    // With a perspective camera this holds the size on the screen steady: at _largestAt 10 and
    // depth 5, the label gets half the object's scale. With _largestAt 0 nothing is shrunk.
    if (depth > 0 && depth < _largestAt) _ui->displayObject().SetLocalScale(transform().localScale() * (depth / _largestAt));
}

} // namespace pumvale
