#pragma once

#include "engine/ui/motion/Transition.h"
#include "engine/ui/package/Scope.h"

#include <memory>

namespace engine::ui {

/// Makes a transition from its XML, once the widgets that it moves exist.
class TransitionReader {
public:
    static std::unique_ptr<Transition> Read(const Element& element, const Scope& scope);

private:
    TransitionReader(Transition& transition, const Scope& scope, Ease ease) : _transition(transition), _scope(scope), _ease(ease) {}

    void ReadPart(const Element& part);
    void AddTrack(const Element& part, const Slot& slot);
    void AddCue(const Element& part, std::string_view hook, Action action);

    Transition& _transition;
    const Scope& _scope;
    Ease _ease;
};

} // namespace engine::ui
