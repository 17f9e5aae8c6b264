#pragma once

#include "engine/ui/world/WorldPanel.h"
#include "foundation/base/DelegateDef.h"
#include "foundation/base/SingletonMonoBase.h"
#include "foundation/ui/Toolkit.h"

namespace pumvale {

/// The base of the stage for labels that float in the scene. It needs a `ui::WorldPanel` on its object.
class QuonWorldUIStageBase : public SingletonMonoBase<QuonWorldUIStageBase> {
public:
    /// Raised once, when the panel has made its root.
    Multicast<calleeVoid> OnStageReady;

    bool isReady() const { return _root != nullptr; }

    /// Null until the stage is ready, and for an item that is no component.
    engine::Ref<ui::Panel> CreateUI(std::string_view packageName, std::string_view componentName, engine::Vec3 worldPos);
    engine::Ref<ui::Panel> CreateUI(std::string_view url, engine::Vec3 worldPos);
    void AddUIAt(ui::Widget& widget, engine::Vec3 worldPos);
    void SyncPos(ui::Widget& widget, engine::Vec3 worldPos) { _panel->Place(widget, worldPos); }
    /// The root's local point, with y downwards.
    engine::Vec3 WorldPos2Local(engine::Vec3 pos) const { return _panel->WorldToLocal(pos); }
    /// Disposes everything on the stage.
    void CleanStageBeforeLoadScene();

protected:
    void OnWake() override;
    void OnDestroy() override;

    /// Binds the classes of the package that the labels come from.
    virtual void ValidateBinder() = 0;
    /// Runs once in the frame after something was added.
    virtual void SortUI() {}
    /// Orders the labels by their y, smallest first.
    void DefaultSortingRule();

    engine::Ref<ui::Panel> _root;

private:
    void OnUpdate() override;
    void ValidateRoot();

    engine::Ref<ui::WorldPanel> _panel;
    bool _isOrderDirty = false;
};

} // namespace pumvale
