#pragma once

#include "engine/base/Delegate.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace engine {

namespace detail {
inline std::atomic<long> listenersHeld = 0;

/// A listener that counts itself in and out of `listenersHeld`.
template <class Listener>
struct CountedListener : Listener {
    CountedListener(Listener listener) : Listener(std::move(listener)) { ++listenersHeld; }
    CountedListener(const CountedListener& other) : Listener(other) { ++listenersHeld; }
    // What is moved from still counts until it is destroyed.
    CountedListener(CountedListener&& other) noexcept : Listener(std::move(other)) { ++listenersHeld; }
    CountedListener& operator=(const CountedListener&) = default;
    CountedListener& operator=(CountedListener&&) noexcept = default;
    ~CountedListener() { --listenersHeld; }
};
} // namespace detail

/// How many listeners all events hold, counting the dead ones that are not dropped yet. If it keeps growing, something never lets go.
inline long ListenersHeld() {
    return detail::listenersHeld;
}

/// A list of listeners, called in the order in which they were added. Those whose target is gone are skipped and dropped.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    /// Adding a listener twice makes it run twice.
    void operator+=(Listener listener) {
        DropDead();
        if (listener) _listeners.push_back(std::move(listener));
    }

    /// Takes away the last listener that equals this one, if any.
    void operator-=(const Listener& listener) {
        const auto found = std::find(_listeners.rbegin(), _listeners.rend(), listener);
        if (found != _listeners.rend()) _listeners.erase(std::next(found).base());
    }

    /// Calls everyone who listened when the call began, whatever they add or remove meanwhile.
    void operator()(Args... args) {
        DropDead();
        for (const Listener& listener : std::vector(_listeners)) listener(args...);
    }

    bool Contains(const Listener& listener) const { return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end(); }
    bool empty() const { return size() == 0; }
    std::size_t size() const { return std::count_if(_listeners.begin(), _listeners.end(), IsAlive); }
    void Clear() { _listeners.clear(); }

private:
    static bool IsAlive(const Listener& listener) { return static_cast<bool>(listener); }
    void DropDead() { std::erase_if(_listeners, std::not_fn(IsAlive)); }

    std::vector<detail::CountedListener<Listener>> _listeners;
};

} // namespace engine
