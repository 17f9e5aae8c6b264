#pragma once

namespace pumvale::UI::GameScene {

/// Binds the items of the package "GameScene" to their classes.
class GameSceneBinder {
public:
    static void BindAll();
};

} // namespace pumvale::UI::GameScene
