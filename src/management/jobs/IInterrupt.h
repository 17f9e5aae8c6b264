#pragma once

namespace engine {
class SceneObject;
}

namespace pumvale {

enum class WorkType { None, CheckIn, Clean, Carry, Repair, Cure, Mediate };

/// A job that its worker can walk away from.
class IInterrupt {
public:
    virtual ~IInterrupt() = default;
    virtual WorkType workType() const = 0;
    virtual void Interrupt(engine::SceneObject& worker) = 0;
};

} // namespace pumvale
