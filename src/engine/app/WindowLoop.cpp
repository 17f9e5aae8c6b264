/*
 * Drives the game in a window until a quit is asked for by the application or by a signal. Each
 * turn handles the waiting events, runs a frame with the time since the last one, draws it unless
 * the game is in the background, and sleeps until the next is due.
 */
#include "engine/app/WindowLoop.h"

#include "engine/app/Application.h"
#include "engine/app/Desktop.h"
#include "engine/app/Frame.h"
#include "engine/app/FramePainter.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Often enough to notice being brought back.
constexpr int BACKGROUND_FRAME_RATE = 10;

void Dispatch(const DisplayEvent& event, const Display& display) {
    using enum DisplayEvent::Kind;
    // The display counts y from the top, the game from the bottom: at a height of 720, 100 becomes
    // 620.
    const Vec2 point(event.position.x, static_cast<float>(Screen::height()) - event.position.y);
    switch (event.kind) {
    case FingerDown: return Input::Press(point);
    case FingerMove: return Input::Move(point);
    case FingerUp: return Input::Release();
    case Escape: return Input::PressEscape();
    case FocusGained: return Application::SetFocus(true);
    case FocusLost: return Application::SetFocus(false);
    case Minimised: return Application::SetPaused(PauseReason::Background, true);
    case Restored: return Application::SetPaused(PauseReason::Background, false);
    case Resized: return ResizeScreen(display.size());
    case Quit: return Application::Quit();
    }
}

} // namespace

void RunWindowLoop(FramePainter& painter) {
    Clock::time_point lastFrame = Clock::now(), nextFrame = lastFrame;
    while (!Application::isQuitting() && !desktop::quitRequested()) {
        // Empties the queue first, so that the coming frame sees all input so far.
        while (true) {
            const auto event = painter.display.PollEvent();
            if (!event) break;
            Dispatch(*event, painter.display);
        }

        const Clock::time_point now = Clock::now();
        // Measures from the start of one frame to the start of the next, sleep included. The
        // exchange stores the new start and returns the old one.
        RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        const bool inBackground = Application::isPausedFor(PauseReason::Background);
        if (!inBackground) painter.Draw();

        // Not every display holds us to its own rate. A late frame does not make the next ones hurry.
        const int rate = inBackground ? BACKGROUND_FRAME_RATE : Application::targetFrameRate;
        // At 60 frames a second, a frame due and begun at 100 ms puts the next at about 117 ms. If
        // one begins only at 130 ms, the schedule restarts from there and the missed frames are
        // not made up.
        nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, now);
        std::this_thread::sleep_until(nextFrame);
    }
}

} // namespace engine
