#pragma once

#include "engine/base/Color.h"

namespace engine::ui {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 40;
    Color color;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow{0}; ///< The offset of a second outline.
    Align align = Align::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    bool wrap = false;
    float leading = 1.2f; ///< The height of a line, in font sizes.
};

} // namespace engine::ui
