/*
 * Each line is formatted, written to standard error and passed to the listeners under one lock, so
 * lines from different threads do not mix. The state is made on first use. `Uncaught` sends a
 * `DataError` to its handler if one is set, and any other exception to `Write`.
 */
#include "engine/base/Log.h"

#include "engine/base/DataError.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::recursive_mutex mutex; // A listener may log.
    // Ordered by id, so listeners hear a line in the order they were added.
    std::map<int, Log::Listener> listeners;
    int lastId = 0;
    // Atomic because `errorCount` reads it without taking the lock.
    std::atomic<int> errors = 0;
};

LogState& State() {
    static auto& state = *new LogState; // Never destroyed: static objects may log as they end.
    return state;
}

std::string_view Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
    }
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (level == LogLevel::Error) ++state.errors;
    std::fputs(fmt::format("{}{}\n", Prefix(level), text).c_str(), stderr);
    // Walks a copy, because a listener may add or remove listeners while it runs. One removed
    // during this loop still gets the current line.
    for (const auto& [id, listener] : std::map(state.listeners)) listener(level, text);
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    // Ids start at 1 and are not used again after removal.
    state.listeners[++state.lastId] = std::move(listener);
    return state.lastId;
}

void Log::RemoveListener(int id) {
    const std::lock_guard lock(State().mutex);
    State().listeners.erase(id);
}

int Log::errorCount() {
    return State().errors;
}

void Log::Uncaught(std::string_view what, const std::exception& error) {
    const std::string message = fmt::format("{}: {}", what, error.what());
    if (dynamic_cast<const DataError*>(&error) && onDataErrorUnhandled)
        onDataErrorUnhandled(message);
    else
        Write(LogLevel::Error, message);
}

} // namespace engine
