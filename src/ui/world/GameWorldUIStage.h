#pragma once

#include "foundation/ui/QuonWorldUIStageBase.h"
#include "ui/gamescene/GameSceneBinder.h"

namespace pumvale {

/// The stage for the game's labels, which come from the package "GameScene".
class GameWorldUIStage final : public QuonWorldUIStageBase {
protected:
    void ValidateBinder() override { UI::GameScene::GameSceneBinder::BindAll(); }
};

} // namespace pumvale
