#pragma once

#include "core/machine/FitnessModelControl.h"

namespace pumvale {

/// Holds the looks of one machine and switches between them.
class FacilitieSkinControl final : public engine::Component {
public:
    /// Hides the look that was shown and returns this one (or the last there is), for the caller to activate.
    FitnessModelControl& UpdateModel(int idx);

    /// Fields: `arrModel`.
    void Describe(engine::Fields& field) override;

private:
    std::vector<engine::Ref<FitnessModelControl>> _arrModel;
    int _curIdx = 0;
};

} // namespace pumvale
