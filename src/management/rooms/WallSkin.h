#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

enum class WallType { Normal, Green, Blue, Glass };

/// A room's side wall, which shows one of its looks. Fields: `arrWall` (an object for each `WallType`), `wallType` (the first look).
class WallSkin final : public engine::Component {
public:
    /// Takes the look of the room's visual level, unless it is glass.
    void UpdateWall(int level);
    void ChangeWall(WallType wallType);
    WallType idxWall() const { return _idxWall; }

    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override { ChangeWall(_idxWall); }

private:
    std::vector<engine::Ref<engine::SceneObject>> _arrWall;
    WallType _idxWall = WallType::Normal;
};

} // namespace pumvale
