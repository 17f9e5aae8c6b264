#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIPrefabEffectWrapper.h"

namespace engine {
class Animator;
}

namespace pumvale {
class Customer;
class ParticleEndPosFixer;
} // namespace pumvale

namespace pumvale::UI::Game {

/// A place in a window for a customer's model or for a reward's effect.
class UIFrankWrapper final : public ui::Binding<UIFrankWrapper, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlqt771l";

    ui::Child<UIPrefabEffectWrapper> holderFrank{this, "holderFrank"};

    static constexpr std::string_view COIN_FX = "Prefabs/CoinFx";
    static constexpr std::string_view SPONSOR_FX = "Prefabs/SponsorFx";

    /// Plays an effect whose particles fly into `target`, and calls back after a second. Returns what steers them, if anything.
    ParticleEndPosFixer* PlayFlyIn(std::string_view prefabPath, engine::SceneObject* target, engine::Action onEnd);

    void Init(Customer& customer);
    /// Shows a copy of the customer, with the same looks and muscles.
    void InitFrankInUi();
    void ReleaseFrankInUi();

private:
    engine::Ref<Customer> _customer;
    engine::Ref<engine::SceneObject> _objFrank;
    engine::Ref<engine::Animator> _anim;
};

} // namespace pumvale::UI::Game
