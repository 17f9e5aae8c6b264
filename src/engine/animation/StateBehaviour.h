#pragma once

#include "engine/base/Text.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Animator;

/// Code that a controller can attach to its states by class name. One instance serves all animators, so it keeps no state.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& animator) const = 0;

    template <class T>
    static void Register() {
        Register(TypeName(typeid(T)), std::make_unique<T>());
    }

    /// Null for a name that was not registered.
    static const StateBehaviour* Find(std::string_view name);

private:
    static void Register(std::string name, std::unique_ptr<StateBehaviour> behaviour);
};

} // namespace engine
