#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

/// A volume that reports overlaps; nothing is ever pushed apart. When two overlap and at least one is a trigger,
/// every component on both objects hears of it. Enabling one that overlaps is a new entry; disabling one is no exit.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0};

    /// The tag of its object, by which the game tells who came in.
    const std::string& tag() const { return object().tag; }
    virtual Shape WorldShape() const = 0;

    void Describe(Fields& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    std::uint64_t _proxyId = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    Shape WorldShape() const override;
    void Describe(Fields& field) override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Shape WorldShape() const override;
    void Describe(Fields& field) override;
};

} // namespace engine
