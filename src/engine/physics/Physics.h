#pragma once

namespace engine {

class Collider;
class Component;
class SceneObject;

/// Finds the overlaps between colliders at every fixed step and tells both sides.
class Physics {
public:
    /// A collider is tested along the whole way that it came since the last step, so that a fast one misses no trigger.
    /// Call this after putting an object somewhere else: it has not passed through what lies between.
    static void Teleported(SceneObject& object);

    static void Step();

private:
    friend class Collider;

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void Tell(Collider* listener, Collider* other, void (Component::*step)(Collider&));
};

} // namespace engine
