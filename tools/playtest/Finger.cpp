/*
 * Moves the finger by handing touches to the input and running a frame after each, so that the
 * game gets to see them. All frames pass through `RunFrames`, whose count serves as the driver's
 * clock. `Press` and `ScrollIntoView` ask the stage's hit test first, so a covered widget is
 * refused rather than something else being touched.
 */
#include "playtest/Finger.h"

#include "engine/app/Application.h"
#include "engine/app/Frame.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Ui.h"
#include "playtest/Refusal.h"
#include "playtest/Widgets.h"

namespace playtest {
namespace {

using namespace engine;

int frames = 0;

void RequireReach(const ui::Widget& widget, Vec2 point) {
    if (Input::held()) Refuse("the finger is already down");
    if (Application::isPausedFor(PauseReason::Background)) Refuse("the game is paused");
    const ui::Widget* hit = ui::Stage::HitTest(point);
    if (!hit) Refuse("a touch on {} would reach nothing", PathOf(widget));
    // A hit on something within the widget will do, such as a label on a button.
    if (!hit->IsInside(widget)) Refuse("a touch on {} would reach {}", PathOf(widget), PathOf(*hit));
}

/// How far `inner` must move to lie within `outer`.
Vec2 WayInto(const Rect& inner, const Rect& outer) {
    // Worked out for each axis by itself: an inner span from 900 to 1000 in an outer one from 0 to
    // 800 gives -200, and one that already fits gives 0.
    return glm::max(outer.min() - inner.min(), 0.0f) + glm::min(outer.max() - inner.max(), 0.0f);
}

void Drag(Vec2 from, Vec2 offset) {
    constexpr int STEPS = 12, FRAMES_TO_REST = 15;
    // Step 0 puts the finger down at the start and step 12 brings it to the end, one frame each.
    // With the rests and the lift a drag takes 59 frames.
    for (int step = 0; step <= STEPS; ++step) TouchAt(from + offset * (static_cast<float>(step) / STEPS));
    RunFrames(FRAMES_TO_REST); // Or the list would be flung.
    Lift();
    RunFrames(2 * FRAMES_TO_REST);
}

} // namespace

void RunFrames(int count) {
    for (int i = 0; i < count; ++i, ++frames) {
        // Asked before each frame, so a game that ends in the last frame asked for is noticed by
        // the next call that runs any.
        if (Application::isQuitting()) Refuse("the game has ended: {}", Application::failure().value_or("it quit"));
        RunFrame(1.0f / FRAMES_PER_SECOND);
    }
}

int framesRun() {
    return frames;
}

void TouchAt(Vec2 point) {
    // The input counts y from the bottom: on a screen 960 high, 100 from the top becomes 860.
    Input::Press({point.x, static_cast<float>(Screen::height()) - point.y});
    RunFrames(1);
}

void Lift() {
    Input::Release();
    RunFrames(1);
}

void Press(const ui::Widget& widget) {
    const Vec2 point = widget.globalRect().center();
    RequireReach(widget, point);
    TouchAt(point);
}

void ScrollIntoView(const ui::Widget& widget) {
    constexpr int MAX_DRAGS = 30;
    // A drag shorter than this could be taken for a click.
    const float shortest = 0.06f * static_cast<float>(Screen::width());

    const Ref<const ui::Widget> target = widget;
    Ref<ui::Panel> list = widget.parent();
    while (list && !list->scroller()) list = list->parent();
    if (!list) Refuse("{} is in no list", PathOf(widget));
    const Vec2 axis = list->scroll() == ui::Scroll::Horizontal ? Vec2(1, 0) : Vec2(0, 1);

    // The way is measured anew after each drag, as a list need not follow the finger exactly.
    for (int drag = 0; drag < MAX_DRAGS; ++drag) {
        const Rect view = list->globalRect();
        const float way = glm::dot(WayInto(target->globalRect(), view), axis);
        if (std::abs(way) < 1) return;
        RequireReach(*list, view.center());
        // Goes a little further than needed, so that even a short way counts as a drag: on a
        // screen 540 wide, 200 pixels become 232.4. Half the view is the limit, since the finger
        // starts at its centre and must not leave the list.
        Drag(view.center(), axis * std::copysign(std::min(std::abs(way) + shortest, glm::dot(view.size(), axis) / 2), way));
    }
    Refuse("{} does not come into view", PathOf(*target));
}

} // namespace playtest
