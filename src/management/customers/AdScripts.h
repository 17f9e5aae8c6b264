#pragma once

#include "core/character/CharacterTypes.h"
#include "core/character/SkinControl.h"
#include "core/machine/RidesType.h"
#include "management/Anchor.h"

namespace pumvale {

class Facilities;

/// A preset customer of the staged scene.
struct CustomerSetting {
    PlayerType customerIdx = PlayerType::Man;
    int colorIdx = 0;
    std::vector<SkinList> lstSkin;
    RidesType ridesType = RidesType::Max;

    void Describe(engine::Fields& field);
};

/// Stages a scene for filming: dirty machines, and customers in fixed places. The public members but `inst` are its fields.
class AdScripts final : public engine::Component {
public:
    static inline engine::Ref<AdScripts> inst;

    std::vector<engine::Ref<Facilities>> lstFacilities;
    /// Where the drinking customer appears.
    Anchor tf;
    bool rides1_drity = false;
    bool rides2_drity = false;
    /// In the gym, drinking, and two outside.
    std::vector<CustomerSetting> lstCustomerSetting;

    /// Only once.
    void CreateCustomerDrink();

    void Describe(engine::Fields& field) override;

private:
    void OnWake() override { inst = this; }
    void OnStart() override;

    bool _flag = false;
};

} // namespace pumvale
