#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace engine {
class Canvas;
}

namespace engine::ui {

class Panel;
class Root;
class Text;
class Widget;

/// The screen as the toolkit sees it, and the toolkit as the frame loop sees it. Global points are pixels from the top left.
class Stage {
public:
    static constexpr Vec2 DESIGN_SIZE{1080, 1920};

    /// Called when a button is clicked.
    static inline Action playClick;
    /// Called with the resource path of a transition's sound.
    static inline Delegate<void(const std::string&)> playSound;

    /// Where the windows are.
    static Root& root();
    /// Lies above the root and has its size. What is put here still moves and takes touches while the game is paused.
    static Panel& overlay();
    /// It is the root or the overlay.
    static bool IsScreenLayer(const Widget& widget);

    /// In pixels.
    static Vec2 size();
    /// Pixels for each UI unit.
    static float scaleFactor();
    static void Resize(IVec2 pixels);

    /// Where the finger is, or last was.
    static Vec2 touchPosition();
    /// The widget that a touch at that global point would begin on; null when the touch would reach none.
    static Widget* HitTest(Vec2 point);

    /// Turns this frame's `Input` into touch events.
    static void ProcessInput();
    /// Timers, transitions, scrolling and every panel's `OnUpdate`.
    static void Update();
    /// What runs in place of `Update` while the game is paused.
    static void UpdateOverlay(float seconds);
    /// Onto a canvas that holds nothing else.
    static void Draw(Canvas& canvas);

    static int widgetCount();
    static int timerCount();
    /// Every text that can be seen now, those of world panels included.
    static std::vector<Text*> TextsOnScreen();
    /// How many characters of those texts no font has.
    static int missingGlyphs();

    /// Disposes every widget and forgets all timers, packages and textures.
    static void Shutdown();
};

} // namespace engine::ui
