#pragma once

#include "core/machine/RidesType.h"
#include "engine/scene/Component.h"

namespace pumvale {

class FacilitieSkinControl;
class FitnessModelControl;
struct RidesInst;

/// The ride that the avatar trains on.
class FitnessRides final : public engine::Component {
public:
    /// Its slot in the saved records.
    int idx() const { return _idx; }
    RidesType ridesType() const { return _ridesType; }
    int skinId() const;

    /// Starts the ride and puts `rider` on its seat.
    void EnterRides(engine::Transform& rider);
    void ExitRides();
    /// Moves on to the next look.
    void UpdateSkin();

    void DisPlayFitnessObj(bool isShow);
    void UpdateAnimSpeed(float speed);
    void SetAnimTrg();
    void SetAnimLoop(bool isLoop);

    /// Fields: `idx`, `ridesType`, `skinControl`, `fitnessTfArr` (a seat for each look; the last serves the rest).
    void Describe(engine::Fields& field) override;

private:
    /// Three decorations improve a ride.
    static constexpr int MAX_SKIN_ID = 3;

    void Init();
    void ShowModel();

    int _idx = 0;
    RidesType _ridesType = RidesType::Squat;
    engine::Ref<FacilitieSkinControl> _skinControl;
    std::vector<engine::Ref<engine::SceneObject>> _fitnessTfArr;
    engine::Ref<FitnessModelControl> _fitnessModel;
    engine::Ref<RidesInst> _ridesInst;
};

} // namespace pumvale
