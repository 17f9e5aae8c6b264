/*
 * Has the UI drawn into a canvas that is cleared and reused each frame, then passes it to the
 * renderer.
 */
#include "engine/app/FramePainter.h"

#include "engine/input/Screen.h"
#include "engine/ui/Stage.h"

namespace engine {

void FramePainter::Draw() {
    _canvas.Clear();
    ui::Stage::Draw(_canvas);
    renderer.DrawFrame(_canvas);
}

void ResizeScreen(IVec2 pixels) {
    Screen::SetSize(pixels);
    ui::Stage::Resize(pixels);
}

} // namespace engine
