#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/world/IInvestUI.h"

namespace pumvale::UI::GameScene {

/// The label of a pad that hires staff.
class UIStaffUnlockCom final : public ui::Binding<UIStaffUnlockCom, ui::Panel>, public IInvestUI {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bnqwky";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};

    void InitUIType(int selectedIndex) override { ctrlType->SetPage(selectedIndex); }
};

} // namespace pumvale::UI::GameScene
