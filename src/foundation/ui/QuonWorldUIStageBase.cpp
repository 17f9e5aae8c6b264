/*
 * Hosts the floating labels under the root of a WorldPanel and announces when that root exists.
 * OnWake and the panel's enable event both lead to ValidateRoot, and whichever finds the root
 * first raises OnStageReady. From then on CreateUI builds labels by name or URL, and AddUIAt
 * attaches them and asks for a sort in the next OnUpdate.
 */
#include "foundation/ui/QuonWorldUIStageBase.h"

#include "engine/base/Log.h"
#include "engine/ui/package/Package.h"

namespace pumvale {

void QuonWorldUIStageBase::OnWake() {
    SingletonMonoBase::OnWake();
    if (!alive()) return;
    _panel = GetComponent<ui::WorldPanel>();
    _panel->OnEnableInPlayMode += {this, &QuonWorldUIStageBase::ValidateRoot};
    // Comes before ValidateRoot, since listeners of OnStageReady may create labels straight away
    // and need the classes bound.
    ValidateBinder();
    ValidateRoot(); // The panel may have woken first.
}

void QuonWorldUIStageBase::OnDestroy() {
    if (_panel) _panel->OnEnableInPlayMode -= {this, &QuonWorldUIStageBase::ValidateRoot};
    SingletonMonoBase::OnDestroy();
}

void QuonWorldUIStageBase::ValidateRoot() {
    if (_root) return;
    _root = _panel->ui();
    if (_root) OnStageReady();
}

void QuonWorldUIStageBase::OnUpdate() {
    // The flag is cleared before the sort, so ten labels added in one frame cost one sort, and a
    // label added by SortUI itself is sorted next time.
    if (std::exchange(_isOrderDirty, false)) SortUI();
}

engine::Ref<ui::Panel> QuonWorldUIStageBase::CreateUI(std::string_view packageName, std::string_view componentName, engine::Vec3 worldPos) {
    return CreateUI(fmt::format("ui://{}/{}", packageName, componentName), worldPos);
}

engine::Ref<ui::Panel> QuonWorldUIStageBase::CreateUI(std::string_view url, engine::Vec3 worldPos) {
    if (!isReady()) return nullptr;
    if (!ui::Package::FindItem(url)) {
        engine::Log::Warning("@QuonWorldUIStageBase there is no component {}", url);
        return nullptr;
    }
    const engine::Ref<ui::Panel> made = ui::Factory::Create(url);
    AddUIAt(*made, worldPos);
    return made;
}

void QuonWorldUIStageBase::AddUIAt(ui::Widget& widget, engine::Vec3 worldPos) {
    _root->AddChild(widget);
    SyncPos(widget, worldPos);
    _isOrderDirty = true;
}

void QuonWorldUIStageBase::CleanStageBeforeLoadScene() {
    if (_root) _root->DisposeChildren();
}

void QuonWorldUIStageBase::DefaultSortingRule() {
    if (_root) _root->SortChildren([](const ui::Widget& a, const ui::Widget& b) { return a.y() < b.y(); });
}

} // namespace pumvale
