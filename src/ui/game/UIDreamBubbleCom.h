#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIPartIconComp.h"

namespace pumvale {
class Customer;
}

namespace pumvale::UI::Game {

/// The bubble that shows which muscle a customer dreams of.
class UIDreamBubbleCom final : public ui::Binding<UIDreamBubbleCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlqbz323";

    ui::Child<UIPartIconComp> comPartIcon{this, "comPartIcon"};
    ui::Child<ui::Transition> tlShow{this, "tlShow"};

    /// Pops up over the customer, and stays there.
    void Init(Customer& customer);

private:
    void OnUpdate() override;

    engine::Ref<Customer> _customer;
};

} // namespace pumvale::UI::Game
