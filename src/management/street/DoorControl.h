#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

/// The entrance door: its animator's "isOpen" holds for as long as a customer, or the player, stands in its trigger.
class DoorControl final : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override { Count(other, 1); }
    void OnTriggerExit(engine::Collider& other) override { Count(other, -1); }
    void Count(const engine::Collider& other, int delta);

    int _count = 0;
};

} // namespace pumvale
