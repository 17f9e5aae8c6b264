#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The log: lines on standard error, also handed to whoever listens. Safe from any thread.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, std::string_view text);

    /// A listener runs on the thread that logs. Returns the id by which to remove it.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    static int errorCount();

    /// Where a `DataError` goes that reached one of the guards around steps, timers, answers and the like: none of them knows how to
    /// do without the file, so the application ends with the message. Unset, it is logged as an error like any other. Called on any thread.
    static inline std::function<void(const std::string&)> onDataErrorUnhandled;
    /// Logs what ended some work as an error of `what`, or hands a `DataError` to `onDataErrorUnhandled`.
    static void Uncaught(std::string_view what, const std::exception& error);
};

/// Runs `work`; an exception from it goes no further, and is logged as an error of `what` by `Log::Uncaught`. Returns whether it ran
/// through.
template <class F>
bool Guarded(std::string_view what, F&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Uncaught(what, error);
        return false;
    }
}

/// As `Guarded`, for work that the game can do without, such as reading a file that may be missing or malformed: whatever it throws,
/// a `DataError` too, is only logged.
template <class F>
bool Dispensable(std::string_view what, F&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", what, error.what());
        return false;
    }
}

} // namespace engine
