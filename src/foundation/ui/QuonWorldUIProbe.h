#pragma once

#include "engine/scene/Component.h"
#include "foundation/ui/Toolkit.h"

#include <span>

namespace pumvale {

/// Gives its object one label on the world stage: made on the object's layer when the stage is ready, visible while the object is active,
/// and gone with it.
class QuonWorldUIProbe : public engine::Component {
public:
    std::string packageName;
    std::string componentName;

    /// The label, which is made now if it can be; else null.
    engine::ui::Panel* ui();
    void SetUIVisible(bool value);
    /// Gives the label this object's position, rotation and local scale.
    void Align2Global();
    /// For an editor's item picker: `data[0]` is the package and `data[2]` the component. Ignored once the probe is in play.
    void OnUpdateSource(std::span<const std::string> data);

    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;
    void OnEnable() override { SetUIVisible(true); }
    void OnDisable() override { SetUIVisible(false); }
    void OnDestroy() override;

    /// Where a subclass takes hold of the label's children.
    virtual void OnUICreated() {}

    engine::Ref<engine::ui::Panel> _ui;
    /// The label takes the object's whole placement. Otherwise it lies in the stage's plane, turned by the object's yaw.
    bool _useGlobalAlign = false;
    int _sortingOrder = 0;

private:
    void OnStageReady();
    void StopWaitingForStage();
    void CreateUI();

    bool _hasDestory = false;
};

/// A probe whose label follows its object.
class FollowWorldUIProbe : public QuonWorldUIProbe {
protected:
    void OnLateUpdate() override { Align2Global(); }
};

/// A probe whose label follows its object, which is kept square to the main camera.
class BillboardWorldUIProbe : public QuonWorldUIProbe {
public:
    void Describe(engine::Fields& field) override;

protected:
    void OnLateUpdate() override;

private:
    /// Nearer to the camera than this, the label grows no further on the screen.
    float _largestAt = 0;
};

} // namespace pumvale
