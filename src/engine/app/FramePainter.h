#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws the frame that has just been run, scene and UI, to a window or an unseen surface.
class FramePainter {
public:
    explicit FramePainter(const Display::Options& options) : display(options), renderer(display) {}

    void Draw();

    Display display;
    Renderer renderer;

private:
    Canvas _canvas;
};

/// Tells the cameras and the UI the size of the game's picture.
void ResizeScreen(IVec2 pixels);

} // namespace engine
