#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GameScene {

/// The label of a pad that hires staff.
class UIStaffUnlockCom final : public ui::Binding<UIStaffUnlockCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bnqwky";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
};

} // namespace pumvale::UI::GameScene
