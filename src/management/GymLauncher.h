#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

/// Starts the gym, once everything in the scene has had its first frame and registered. Leave the whole gym active in the scene file,
/// but for staff: what is still locked is hidden from here.
///
/// Fields: `firstCustomers`.
class GymLauncher final : public engine::Component {
public:
    void Describe(engine::Fields& field) override;

private:
    void OnUpdate() override;
    void BringFirstCustomers() const;

    int _firstCustomers = 10;
};

} // namespace pumvale
