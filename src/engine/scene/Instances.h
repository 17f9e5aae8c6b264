#pragma once

namespace engine {

/// A second base for the component `T`, which keeps all of its kind in a list, oldest first, for the system that serves them.
template <class T>
class Instances {
public:
    Instances(const Instances&) = delete;
    Instances& operator=(const Instances&) = delete;

    /// Visits those that are running. The visitor may create and destroy components, as their memory is freed only between frames.
    template <class Visit>
    static void ForEachRunning(Visit&& visit) {
        for (Instances* link = _first; link; link = link->_next)
            if (T& instance = static_cast<T&>(*link); instance.isRunning()) visit(instance);
    }

protected:
    Instances() : _previous(_last) {
        (_previous ? _previous->_next : _first) = this;
        _last = this;
    }

    ~Instances() {
        (_previous ? _previous->_next : _first) = _next;
        (_next ? _next->_previous : _last) = _previous;
    }

private:
    static inline Instances* _first = nullptr;
    static inline Instances* _last = nullptr;

    Instances* _previous;
    Instances* _next = nullptr;
};

} // namespace engine
