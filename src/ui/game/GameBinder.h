#pragma once

namespace pumvale::UI::Game {

/// Binds the items of the package "Game" to their classes.
class GameBinder {
public:
    static void BindAll();
};

} // namespace pumvale::UI::Game
