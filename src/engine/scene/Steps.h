#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace engine {

class Component;

/// Runs the steps of the running components, in the order in which they were enabled.
class Steps {
public:
    /// The first-frame steps that are pending, and those that they bring about.
    static void Start();
    static void FixedUpdate();
    static void Update();
    static void LateUpdate();

    static void Focus(bool hasFocus);
    static void Pause(bool paused);
    static void Quit();

    /// Runs one step; an exception from it goes to `Log::Uncaught` with the component's type and place.
    template <class... Params, class... Args>
    static void Call(Component& component, void (Component::*step)(Params...), Args&&... args) {
        try {
            (component.*step)(std::forward<Args>(args)...);
        } catch (const std::exception& error) {
            Report(component, error);
        }
    }
    static void Report(const Component& component, const std::exception& error);

    static void Enlist(Component& component);

private:
    struct Entry {
        Ref<Component> component;
        std::uint32_t run = 0;

        /// Null once the component has been disabled, even if it has been enabled again.
        Component* current() const;
    };

    static void Run(std::vector<Entry>& list, void (Component::*step)(), bool Component::*wanted);
    template <class... Args>
    static void Broadcast(void (Component::*step)(Args...), Args... args);

    static std::vector<Entry> _starting, _fixed, _update, _late;
};

} // namespace engine
