#pragma once

namespace engine {

class FramePainter;

/// Runs and draws frames in real time, feeding them the window's events, until the application quits.
void RunWindowLoop(FramePainter& painter);

} // namespace engine
