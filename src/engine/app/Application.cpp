/*
 * Tracks focus, pauses and the end of the application, and tells the listeners only about real
 * changes. The game has focus when the window has it and no pause reason is left, so both setters
 * go through AnnounceFocus.
 */
#include "engine/app/Application.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Steps.h"
#include "engine/storage/Settings.h"

#include <atomic>
#include <mutex>
#include <set>
#include <utility>

namespace engine {
namespace {

bool windowHasFocus = true;
bool announcedFocus = true;
std::set<PauseReason> pauseReasons;
std::atomic<bool> quitting = false;
std::mutex failureMutex;
std::optional<std::string> failureMessage;

void AnnounceFocus() {
    const bool focus = Application::hasFocus();
    // Compares with what was last announced: a window that gains focus during a pause changes
    // nothing for the game.
    if (std::exchange(announcedFocus, focus) == focus) return;
    Steps::Focus(focus);
    Guarded("a focus listener", [focus] { Application::onFocus(focus); });
    // At the end of the frame, which still comes, so that no half-made change is written.
    if (!focus) Settings::Save();
}

} // namespace

bool Application::hasFocus() {
    return windowHasFocus && !isPaused();
}

bool Application::isPaused() {
    return !pauseReasons.empty();
}

bool Application::isPausedFor(PauseReason reason) {
    return pauseReasons.contains(reason);
}

void Application::SetFocus(bool hasFocus) {
    windowHasFocus = hasFocus;
    AnnounceFocus();
}

void Application::SetPaused(PauseReason reason, bool paused) {
    const bool wasPaused = isPaused();
    if (paused) {
        pauseReasons.insert(reason);
        Input::Release();
        AnnounceFocus();
        // Needed besides the save in AnnounceFocus, which returns early when the focus was already
        // gone.
        Settings::Save();
    } else {
        pauseReasons.erase(reason);
    }
    // Only the first reason to come and the last to go are announced; a second reason on top of
    // one changes nothing.
    if (isPaused() == wasPaused) return;
    Steps::Pause(paused);
    Guarded("a pause listener", [paused] { onPause(paused); });
    // On resuming, focus returns after the end of the pause. On pausing it was already taken
    // above, and this does nothing.
    AnnounceFocus();
}

void Application::Quit() {
    quitting = true;
}

void Application::Fail(const std::string& message) {
    Log::Error("{}", message);
    {
        const std::scoped_lock lock(failureMutex);
        // The first failure is kept, as later ones may only follow from it.
        if (!failureMessage) failureMessage = message;
    }
    Quit();
}

bool Application::isQuitting() {
    return quitting;
}

std::optional<std::string> Application::failure() {
    const std::scoped_lock lock(failureMutex);
    return failureMessage;
}

} // namespace engine
