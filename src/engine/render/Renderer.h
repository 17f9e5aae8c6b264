#pragma once

#include "engine/render/Image.h"

#include <memory>

namespace engine {

class Canvas;
class Display;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0; ///< Those sent to GL, over all passes.
};

/// Draws frames: the scene through the main camera, then the screen's canvas over it.
class Renderer {
public:
    /// The display must outlive the renderer.
    explicit Renderer(Display& display);
    ~Renderer();

    /// Draws at the size of the display's game area and presents the result.
    void DrawFrame(const Canvas& screen);

    /// Waits until the last frame is completely drawn.
    void Finish();
    /// The last frame drawn.
    Image Capture();
    /// What the last frame cost.
    const DrawStats& stats() const;

private:
    struct Passes;
    Display& _display;
    std::unique_ptr<Passes> _passes;
};

} // namespace engine
