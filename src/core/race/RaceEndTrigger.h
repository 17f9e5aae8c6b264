#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

/// The finish line: tells the race manager which runner has crossed it.
class RaceEndTrigger final : public engine::Component {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace pumvale
