/*
 * Turns the window's reports, of which several may come between two frames, into one touch change
 * per frame. `Press`, `Move` and `Release` append to a queue, and `BeginFrame` takes one entry
 * from it.
 */
#include "engine/input/Input.h"

#include <deque>
#include <utility>

namespace engine {
namespace {

struct FingerChange {
    TouchPhase phase;
    Vec2 position;
};

std::deque<FingerChange> waiting;
/// The finger as the window last reported it, which may be ahead of this frame.
bool reportedDown = false;
Vec2 reportedPosition{0};
bool escapeWaiting = false;

std::optional<Touch> current;
Vec2 lastPosition{0};
bool escape = false;

} // namespace

const std::optional<Touch>& Input::touch() {
    return current;
}

Vec2 Input::position() {
    return lastPosition;
}

bool Input::escapePressed() {
    return escape;
}

void Input::Press(Vec2 position) {
    // A second press without a release counts as a move, so a touch begins only once.
    if (reportedDown) return Move(position);
    reportedDown = true;
    waiting.push_back({TouchPhase::Began, reportedPosition = position});
}

void Input::Move(Vec2 position) {
    if (!reportedDown) return;
    // Moves in a row shrink to the latest; `BeginFrame` measures from `lastPosition`, so no
    // distance is lost.
    if (!waiting.empty() && waiting.back().phase == TouchPhase::Moved) waiting.pop_back();
    waiting.push_back({TouchPhase::Moved, reportedPosition = position});
}

void Input::Release() {
    if (std::exchange(reportedDown, false)) waiting.push_back({TouchPhase::Ended, reportedPosition});
}

void Input::PressEscape() {
    escapeWaiting = true;
}

void Input::BeginFrame() {
    escape = std::exchange(escapeWaiting, false);
    if (waiting.empty()) {
        // `held` still looks at the last frame's touch here: after `Ended` it is false, and the
        // touch becomes empty.
        current = held() ? std::optional(Touch{TouchPhase::Stationary, lastPosition}) : std::nullopt;
        return;
    }
    const auto [phase, position] = waiting.front();
    waiting.pop_front();
    current = Touch{phase, position, phase == TouchPhase::Began ? Vec2(0) : position - lastPosition};
    lastPosition = position;
}

} // namespace engine
