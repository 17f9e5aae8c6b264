/*
 * Holds started routines and delayed calls in two lists shared by all components, and runs those
 * that are due on each Update. An entry counts as live while it has a host: ending, failing and
 * being stopped all clear it. Erasing waits until both loops are over, and entries added meanwhile
 * do not disturb them, because a std::list keeps its elements in place.
 */
#include "engine/scene/Routines.h"

#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Steps.h"

#include <list>

namespace engine {
namespace {

// An entry is only marked when it ends, by losing its host, and is erased by the next update: it may be the one that is running.
struct RunningRoutine {
    Ref<Component> host;
    RoutineId id;
    Routine routine;
    int lastFrame;
};

struct DelayedCall {
    Ref<Component> host;
    Action action;
    double time;
    int frame;
};

std::list<RunningRoutine> routines;
std::list<DelayedCall> calls;
RoutineId lastId = 0;

void Resume(RunningRoutine& running) {
    // Taken beforehand, because the routine may stop itself and clear running.host, and an error
    // must still be reported for its host.
    Component& host = *running.host;
    // Makes Update skip a routine that was started or resumed in this frame, even one that its own
    // loop has just added.
    running.lastFrame = Time::frame();
    try {
        if (running.routine.Resume()) return;
    } catch (const std::exception& error) {
        Steps::Report(host, error);
    }
    running.host = nullptr;
}

void Make(DelayedCall& call) {
    // The host is cleared before the action runs, so the call is spent even if the action throws.
    Component& host = *std::exchange(call.host, nullptr);
    try {
        call.action();
    } catch (const std::exception& error) {
        Steps::Report(host, error);
    }
}

} // namespace

RoutineId Routines::Start(Component& host, Routine routine) {
    const RoutineId id = ++lastId;
    routines.push_back({host, id, std::move(routine), 0});
    // The first stretch runs inside Start, so the routine may already be over when the caller gets
    // its id.
    Resume(routines.back());
    return id;
}

void Routines::Stop(const Component& host, RoutineId id) {
    for (RunningRoutine& running : routines)
        if (running.id == id && running.host == &host) running.host = nullptr;
}

void Routines::StopAll(const Component& host) {
    for (RunningRoutine& running : routines)
        if (running.host == &host) running.host = nullptr;
}

void Routines::CallAfter(Component& host, float seconds, Action action) {
    calls.push_back({host, std::move(action), Time::now() + seconds, Time::frame()});
}

void Routines::CancelCalls(const Component& host, const Action* action) {
    for (DelayedCall& call : calls)
        if (call.host == &host && (!action || call.action == *action)) call.host = nullptr;
}

void Routines::Update() {
    for (RunningRoutine& running : routines) {
        if (!running.host || running.lastFrame == Time::frame() || !running.routine.CountDown()) continue;
        Steps::Start();
        // Steps::Start may have run code that stopped this routine, so the host is tested again.
        if (running.host) Resume(running);
    }
    // A call asked for in frame 10 with 0 seconds is passed over in frame 10 and made in a later
    // one.
    for (DelayedCall& call : calls)
        if (call.host && call.frame != Time::frame() && call.time <= Time::now() + Time::TOLERANCE) Make(call);

    routines.remove_if([](const RunningRoutine& running) { return !running.host; });
    calls.remove_if([](const DelayedCall& call) { return !call.host; });
}

void Routines::Clear() {
    routines.clear();
    calls.clear();
}

} // namespace engine
