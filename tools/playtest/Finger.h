#pragma once

#include "engine/base/Math.h"

namespace engine::ui {
class Widget;
}

// The player's finger and the frames that pass while it moves. Points are pixels from the top left.
namespace playtest {

inline constexpr int FRAMES_PER_SECOND = 60;

/// Refuses to go on once the game has failed or quit.
void RunFrames(int count);
int framesRun();

/// Puts the finger down at a point, or drags it there. This and `Lift` take one frame.
void TouchAt(engine::Vec2 point);
void Lift();
/// Puts the finger down on the widget's centre. Refuses if the touch would not reach it.
void Press(const engine::ui::Widget& widget);
/// Drags the list that holds the widget until the widget is in view.
void ScrollIntoView(const engine::ui::Widget& widget);

} // namespace playtest
